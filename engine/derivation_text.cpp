#include "derivation_text.h"

#include <cmath>

#include "check_words.h"
#include "number_format.h"

namespace varnela {
namespace {

std::string fixed(double value, int decimals) {
    return formatFixed(value, decimals);
}

// The lines of one language, appended with their clauses.
class Derivation {
  public:
    explicit Derivation(TOznacz_Jezyk language) : language_(language) {}

    std::string say(Word word) const { return std::string(varnela::say(word, language_)); }
    std::string sayWith(Word word, std::initializer_list<std::string> args) const {
        return varnela::sayWith(word, language_, args);
    }
    void add(const char* clause, std::string text) { lines_.push_back({clause, std::move(text)}); }
    std::vector<DerivationLine> take() { return std::move(lines_); }

  private:
    TOznacz_Jezyk language_;
    std::vector<DerivationLine> lines_;
};

// The steps of one plane, the imperfection in it or not.
void addPlane(Derivation& d, char plane, const PlaneMoments& p, const MemberMoments& mm,
              const MemberSection& s, const MemberData& m, bool withImperfection) {
    const std::string in = d.say(Word::plane) + " " + plane + ": ";
    d.add("5.8.3.2", in + "l0 = " + fixed(p.l0, 3) + " m, λ = l0/i = " + fixed(p.lambda, 2));
    // 5.8.1: the imperfection is a first-order effect, so rm takes it in (5.8.3.1(1)).
    d.add("5.8.3.1(1)", in + "M01 = " + fixed(p.M01, 2) + " kNm, M02 = " + fixed(p.M02, 2) +
                            " kNm, eN = ei·NEd = " + fixed(p.eN, 2) +
                            " kNm, rm = (M01 + eN)/(M02 + eN) = " + fixed(p.rm, 3));
    d.add("5.8.3.1(1)", in + "A = 1/(1 + 0,2·φef) = " + fixed(p.A, 4) +
                            ", B = √(1 + 2ω) = " + fixed(p.B, 4) +
                            (m.braced ? ", C = 1,7 − rm = " : ", C = 0,7 = ") + fixed(p.C, 3));
    if (p.lambdaLim) {
        const bool slender = p.slender;
        d.add("5.8.3.1(1)", in + "λlim = 20·A·B·C/√n = " + fixed(*p.lambdaLim, 2) + "; λ " +
                                (slender ? "> λlim: " : "≤ λlim: ") +
                                d.say(slender ? Word::slenderPlane : Word::secondOrderIgnored));
    } else {
        d.add("5.8.3.1(1)", in + d.say(Word::noSecondOrder));
    }
    if (p.slender) {
        const double nu = 1.0 + mm.omega;
        d.add("5.8.8.3(3)", in + "nu = 1 + ω = " + fixed(nu, 4) +
                                ", Kr = min((nu − n)/(nu − 0,4); 1) = " + fixed(p.Kr, 4));
        d.add("5.8.8.3(4)", in + "β = 0,35 + fck/200 − λ/150 = " + fixed(p.beta, 4) +
                                ", Kφ = max(1 + β·φef; 1) = " + fixed(p.Kphi, 4));
        d.add("5.8.8.3(1)", in + "εyd = fyd/Es = " + fixed(s.epsYd * 1000.0, 3) +
                                " ‰, 1/r = Kr·Kφ·εyd/(0,45·d) = " + fixed(p.curvature * 1000.0, 4) +
                                " 1/km");
        d.add("5.8.8.2(3)", in + "e2 = (1/r)·l0²/c = " + fixed(p.e2 * 1000.0, 2) +
                                " mm, M2 = NEd·e2 = " + fixed(p.M2, 2) + " kNm");
    }
    d.add(m.braced ? "5.8.8.2(2)" : "5.8.8.2(1)",
          in + (m.braced ? "M0e = max(0,6·M02 + 0,4·M01; 0,4·M02) = " : "M0e = M02 = ") +
              fixed(p.M0e, 2) + " kNm");
    // The imperfection acts in one plane only (5.8.9): the other's moments go without it.
    const double MEd = withImperfection ? p.MEdWithImperfection : p.MEdWithoutImperfection;
    const std::string eN = withImperfection ? " + ei·NEd" : "";
    std::string text = in + "M0Ed = M0e" + eN + " = " +
                       fixed(withImperfection ? p.M0Ed : p.M0e, 2) + " kNm, MEd = ";
    if (p.slender)
        text += "max(M0Ed + M2; M02" + eN + "; M01" + eN + " + M2/2) = ";
    else
        text += "M02" + eN + " = ";
    text += fixed(MEd, 2) + " kNm";
    d.add("5.8.8.2(1)", std::move(text));
}

} // namespace

std::vector<DerivationLine> derivationOf(const LoadCase& load, const LoadRating& r,
                                         const MemberSection& s, const MemberData& m,
                                         bool minEccentricity, TOznacz_Jezyk language) {
    Derivation d(language);
    const double e0 = minimumEccentricityOf(s.diameter);
    const double e0N = minEccentricity && load.NEd > 0 ? e0 * load.NEd : 0.0;
    if (minEccentricity)
        d.add("6.1(4)", "e0 = max(D/30; 20 mm) = " + fixed(e0 * 1000.0, 1) +
                            " mm, e0·NEd = " + fixed(e0N, 2) + " kNm");
    else
        d.add("6.1(4)", d.say(Word::minimumEccentricityNotApplied));

    if (const std::optional<MemberMoments>& mm = r.member) {
        d.add("5.8.8.3(2)",
              "i = D/4 = " + fixed(mm->i, 4) + " m, d = D/2 + is = " + fixed(mm->d, 4) + " m");
        d.add("5.8.3.1(1)", "n = NEd/(Ac·fcd) = " + fixed(mm->n, 4) +
                                ", ω = As·fyd/(Ac·fcd) = " + fixed(mm->omega, 4));
        d.add("5.2(7)",
              "ei = l0/400: " + d.say(Word::plane) + " y " + fixed(mm->y.ei * 1000.0, 1) +
                  " mm, z " + fixed(mm->z.ei * 1000.0, 1) + " mm; " +
                  d.sayWith(Word::imperfectionTakenIn, {std::string(1, mm->imperfectionPlane)}));
        addPlane(d, 'y', mm->y, *mm, s, m, mm->imperfectionPlane == 'y');
        addPlane(d, 'z', mm->z, *mm, s, m, mm->imperfectionPlane == 'z');
        const PlaneMoments& y = mm->y;
        const PlaneMoments& z = mm->z;
        const bool inY = mm->imperfectionPlane == 'y';
        const double my = inY ? y.MEdWithImperfection : y.MEdWithoutImperfection;
        const double mz = inY ? z.MEdWithoutImperfection : z.MEdWithImperfection;
        d.add("5.8.9", "MEd = √(MEd,y² + MEd,z²) = " + fixed(std::hypot(my, mz), 2) + " kNm; " +
                           d.say(Word::MEdUsed) + " = max(MEd; e0·NEd) = " + fixed(r.MEdUsed, 2) +
                           " kNm");
    } else {
        d.add("6.1(4)",
              d.say(Word::MEdUsed) + " = max(|MEd|; e0·NEd) = " + fixed(r.MEdUsed, 2) + " kNm");
    }
    for (int k = 0; k < 2; ++k) {
        const LayoutRating& l = r.layout[k];
        std::string text = d.say(Word::layout) + " " + std::to_string(k + 1) +
                           ": η = |S_Ed|/|S_Rd| = " + formatRatio(l.etaRay);
        if (l.MRd) text += ", MRd = " + fixed(*l.MRd, 2) + " kNm";
        if (l.etaN) text += ", MEd/MRd = " + formatRatio(*l.etaN);
        d.add("6.1", std::move(text));
    }
    d.add("", "η = " + formatRatio(r.eta) + " (" + d.say(Word::layout) + " " +
                  std::to_string(r.governingLayout) +
                  "): " + d.say(r.pass ? Word::verdictPasses : Word::verdictFails));
    return d.take();
}

} // namespace varnela
