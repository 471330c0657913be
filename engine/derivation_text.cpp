/*
 * Writes a finished calculation out as lines of text, each with its clause, formulas and figures,
 * and words in the chosen language. Most figures are read from the results passed in, so the text
 * follows the rating; a few, such as nu, e0·NEd and the resultant MEd, are formed here for
 * display. One entry point covers effective lengths and the creep ratio, the other a load case
 * from its eccentricity through both planes to the layouts and the verdict. Both fill a
 * Derivation, which keeps the lines in the order they were added, and hand them over with take.
 */
#include "derivation_text.h"

#include <cmath>

#include "check_words.h"
#include "member_data_text.h"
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

    // The call needs its namespace: inside the class the member of the same name hides the free
    // function.
    std::string say(Word word) const { return std::string(varnela::say(word, language_)); }
    std::string sayWith(Word word, std::initializer_list<std::string> args) const {
        return varnela::sayWith(word, language_, args);
    }
    void add(const char* clause, std::string text) { lines_.push_back({clause, std::move(text)}); }
    // Moves the lines out, so it is the last call on a Derivation.
    std::vector<DerivationLine> take() { return std::move(lines_); }

  private:
    TOznacz_Jezyk language_;
    std::vector<DerivationLine> lines_;
};

// The steps of nominal stiffness in a slender plane (5.8.6, 5.8.7).
void addStiffness(Derivation& d, const std::string& in, const StiffnessSteps& k) {
    // Stiffness is held in kN/m², and 1 GPa is 1e6 of these.
    d.add("5.8.6(3)",
          in + "Ecd = Ecm/γcE = 22·((fck + 8)/10)^0,3/1,2 = " + fixed(k.Ecd / 1e6, 2) + " GPa");
    d.add("5.8.7.2(2)", in + "k1 = √(fck/20) = " + fixed(k.k1, 4) + ", k2 = min(n·λ/170; 0,20) = " +
                            fixed(k.k2, 4) + ", Kc = k1·k2/(1 + φef) = " + fixed(k.Kc, 4) +
                            "; ρ = As/Ac = " + fixed(k.rho, 4) + " ≥ 0,002: Ks = 1");
    // From m⁴ to cm⁴ the factor is 1e8: D = 0.6 m gives Ic = 0.0063617 m⁴, shown as 636173 cm⁴.
    d.add("5.8.7.2(1)", in + "Ic = π·D⁴/64 = " + fixed(k.Ic * 1e8, 0) +
                            " cm⁴, Is = As·rs²/2 = " + fixed(k.Is * 1e8, 0) +
                            " cm⁴, EI = Kc·Ecd·Ic + Ks·Es·Is = " + fixed(k.EI, 1) + " kNm²");
    d.add("5.8.7.3(1)", in + "NB = π²·EI/l0² = " + fixed(k.NB, 1) +
                            " kN, β = π²/c0 = " + fixed(k.beta, 4) +
                            " (c0 = 8), 1 + β/(NB/NEd − 1) = " + fixed(k.magnification, 4));
}

// The steps of one plane, the imperfection in it or not.
void addPlane(Derivation& d, char plane, const PlaneMoments& p, const MemberMoments& mm,
              const MemberSection& s, const MemberData& m, bool withImperfection) {
    const std::string in = d.say(Word::plane) + " " + plane + ": ";
    d.add("5.8.3.2", in + "l0 = " + fixed(p.l0, 3) + " m, λ = l0/i = " + fixed(p.lambda, 2));
    // rm of the end moments with the imperfection, a first-order moment at both ends (5.8.1).
    std::string rm = in + "M01 = " + fixed(p.M01, 2) + " kNm, M02 = " + fixed(p.M02, 2) +
                     " kNm, eN = ei·NEd = " + fixed(p.eN, 2) +
                     " kNm, rm = (M01 + eN)/(M02 + eN) = ";
    // With a zero denominator the quotient has no value, so the line shows rm as 1 with the reason
    // in place of the fraction.
    if (p.M02WithImperfection == 0.0)
        rm += "1 (M02 + eN = 0)";
    else
        rm += "(" + fixed(p.M01, 2) + " + " + fixed(p.eN, 2) + ")/(" + fixed(p.M02, 2) + " + " +
              fixed(p.eN, 2) + ") = " + fixed(p.rm, 3);
    d.add("5.8.3.1(1)", std::move(rm));
    d.add("5.8.3.1(1)", in + "A = 1/(1 + 0,2·φef) = " + fixed(p.A, 4) +
                            ", B = √(1 + 2ω) = " + fixed(p.B, 4) +
                            (m.braced ? ", C = 1,7 − rm = " : ", C = 0,7 = ") + fixed(p.C, 3));
    if (p.lambdaLim) {
        // The verdict comes from the stored flag and is not compared anew, so λ and λlim that look
        // equal at two decimals can still be reported as slender.
        const bool slender = p.slender;
        d.add("5.8.3.1(1)", in + "λlim = 20·A·B·C/√n = " + fixed(*p.lambdaLim, 2) + "; λ " +
                                (slender ? "> λlim: " : "≤ λlim: ") +
                                d.say(slender ? Word::slenderPlane : Word::secondOrderIgnored));
    } else {
        d.add("5.8.3.1(1)", in + d.say(Word::noSecondOrder));
    }
    // A slender plane shows the steps of the method used, stiffness or curvature, and a plane that
    // is not slender shows neither. The β of the two methods are different quantities: π²/8 =
    // 1.2337 in the stiffness steps, a function of fck and λ in the curvature steps.
    if (p.slender && mm.method == SecondOrderMethod::stiffness) {
        addStiffness(d, in, p.stiffness);
    } else if (p.slender) {
        // With ω = 0.3, nu is 1.3: n = 0.5 gives Kr = 0.8/0.9 = 0.889, while n = 0.3 gives
        // 1.0/0.9, which the formula caps at 1.
        const double nu = 1.0 + mm.omega;
        d.add("5.8.8.3(3)", in + "nu = 1 + ω = " + fixed(nu, 4) +
                                ", Kr = min((nu − n)/(nu − 0,4); 1) = " + fixed(p.Kr, 4));
        d.add("5.8.8.3(4)", in + "β = 0,35 + fck/200 − λ/150 = " + fixed(p.beta, 4) +
                                ", Kφ = max(1 + β·φef; 1) = " + fixed(p.Kphi, 4));
        // Strain is scaled to per mille and curvature from 1/m to 1/km, both by 1000.
        d.add("5.8.8.3(1)", in + "εyd = fyd/Es = " + fixed(s.epsYd * 1000.0, 3) +
                                " ‰, 1/r = Kr·Kφ·εyd/(0,45·d) = " + fixed(p.curvature * 1000.0, 4) +
                                " 1/km");
        d.add("5.8.8.2(3)", in + "e2 = (1/r)·l0²/c = " + fixed(p.e2 * 1000.0, 2) +
                                " mm, M2 = NEd·e2 = " + fixed(p.M2, 2) + " kNm");
    }
    // Braced, the end moments are blended with a floor of 0,4·M02: M02 = 100 and M01 = -80 give
    // max(28; 40) = 40 kNm. Unbraced, M02 is taken whole.
    d.add(m.braced ? "5.8.8.2(2)" : "5.8.8.2(1)",
          in + (m.braced ? "M0e = max(0,6·M02 + 0,4·M01; 0,4·M02) = " : "M0e = M02 = ") +
              fixed(p.M0e, 2) + " kNm");
    // The imperfection acts in one plane only (5.8.9): the other's moments go without it.
    const double MEd = withImperfection ? p.MEdWithImperfection : p.MEdWithoutImperfection;
    // This suffix, the M0Ed or M0e figure and MEd all hang on the same flag. Change them together,
    // or a formula will no longer match the number printed after it.
    const std::string eN = withImperfection ? " + ei·NEd" : "";
    std::string text = in + "M0Ed = M0e" + eN + " = " +
                       fixed(withImperfection ? p.M0Ed : p.M0e, 2) + " kNm, MEd = ";
    // The branches must match those that chose the method's steps above, so that the maximum names
    // quantities already shown.
    if (p.slender && mm.method == SecondOrderMethod::stiffness)
        text += "max(M0Ed·(1 + β/(NB/NEd − 1)); M02" + eN + ") = ";
    else if (p.slender)
        text += "max(M0Ed + M2; M02" + eN + "; M01" + eN + " + M2/2) = ";
    else
        text += "M02" + eN + " = ";
    text += fixed(MEd, 2) + " kNm";
    d.add("5.8.8.2(1)", std::move(text));
}

// A pinned end is carried as an infinite flexibility, which is put into words because it has no
// decimal form.
std::string flexibilityText(const Derivation& d, double k) {
    return std::isinf(k) ? d.say(Word::pinnedEnd) : fixed(k, 3);
}

// The first line shows the flexibilities as typed. When one was raised before use a further line
// says so, since l0 could not be reproduced from the typed value. For l = 3 m and k1 = k2 = 0.1,
// the braced formula gives 0.5·3·1.1818 = 1.773 m and the unbraced one 3·max(1.2247; 1.1901) =
// 3.674 m.
void addLength(Derivation& d, const char* name, const LengthInput& in, const EffectiveLength& l,
               bool braced) {
    const std::string plane = std::string(name) + ": ";
    d.add("5.8.3.2(3)", plane + "l = " + fixed(in.l, 3) + " m, k1 = " + flexibilityText(d, in.k1) +
                            ", k2 = " + flexibilityText(d, in.k2));
    if (l.k1Raised)
        d.add("5.8.3.2(3)", d.sayWith(Word::flexibilityRaised, {plane + "k1", fixed(in.k1, 3)}));
    if (l.k2Raised)
        d.add("5.8.3.2(3)", d.sayWith(Word::flexibilityRaised, {plane + "k2", fixed(in.k2, 3)}));
    d.add("5.8.3.2(3)",
          std::string(name) +
              (braced ? " = 0,5·l·√((1 + k1/(0,45 + k1))·(1 + k2/(0,45 + k2))) = "
                      : " = l·max(√(1 + 10·k1·k2/(k1 + k2)); (1 + k1/(1 + k1))·(1 + k2/(1 + "
                        "k2))) = ") +
              fixed(l.l0, 3) + (braced ? " m (5.15)" : " m (5.16)"));
}

void addAnnexB(Derivation& d, const CreepConditions& in, const CreepCoefficient& b) {
    // CreepCoefficient does not carry the exponent, so it is chosen again here and must agree with
    // cementExponent in creep_ratio.cpp.
    const char* alpha = in.cement == CementClass::S   ? "−1"
                        : in.cement == CementClass::R ? "1"
                                                      : "0";
    d.add("B.1", d.sayWith(Word::creepConditions, {formatShortest(in.RH), formatShortest(in.t0),
                                                   std::string(cementClassName(in.cement))}) +
                     "; fcm = fck + 8 = " + fixed(b.fcm, 1) +
                     " MPa, h0 = 2·Ac/u = D/2 = " + fixed(b.h0, 0) + " mm");
    // Same limit as in creepCoefficient: below it the two α were not worked out, and printing them
    // would show mere defaults.
    if (b.fcm <= 35.0)
        d.add("B.1", "φRH = 1 + (1 − RH/100)/(0,1·∛h0) = " + fixed(b.phiRH, 4) + " (B.3a)");
    else
        d.add("B.1", "α1 = (35/fcm)^0,7 = " + fixed(b.alpha1, 4) +
                         ", α2 = (35/fcm)^0,2 = " + fixed(b.alpha2, 4) +
                         ", φRH = (1 + (1 − RH/100)/(0,1·∛h0)·α1)·α2 = " + fixed(b.phiRH, 4) +
                         " (B.3b)");
    d.add("B.1", "β(fcm) = 16,8/√fcm = " + fixed(b.betaFcm, 4) + " (B.4)");
    d.add("B.1", "t0 = max(t0·(9/(2 + t0^1,2) + 1)^α; 0,5) = " + fixed(b.t0, 2) +
                     " d, α = " + alpha +
                     " (B.9); β(t0) = 1/(0,1 + t0^0,20) = " + fixed(b.betaT0, 4) + " (B.5)");
    d.add("B.1", "φ(∞,t0) = φRH·β(fcm)·β(t0) = " + fixed(b.phi, 4) + " (B.2)");
}

} // namespace

// A length is shown when both its input and its result are present, so data given as plain numbers
// add no lines, and with no inputs the result is empty.
std::vector<DerivationLine> columnDataDerivation(const WorkedMember& w, const MemberInputs& in,
                                                 TOznacz_Jezyk language) {
    Derivation d(language);
    if (in.l0y && w.l0y) addLength(d, "l0,y", *in.l0y, *w.l0y, w.data.braced);
    if (in.l0z && w.l0z) addLength(d, "l0,z", *in.l0z, *w.l0z, w.data.braced);
    // A NaN ratio still waits for a section, so its steps are left out altogether. A typed
    // coefficient skips the Annex B lines and shows just the final product.
    if (const std::optional<CreepInput>& c = in.phiEf; c && !std::isnan(w.data.phiEf)) {
        if (c->annexB && w.annexB) addAnnexB(d, *c->annexB, *w.annexB);
        d.add("5.8.4(2)", "φef = φ(∞,t0)·M0Eqp/M0Ed = " + fixed(w.phiInfinity, 4) + "·" +
                              fixed(c->mqpRatio, 3) + " = " + fixed(w.data.phiEf, 4));
    }
    return d.take();
}

// The load, rating, section and member must belong to the same calculation, because figures from
// all four are set side by side without a check. keyPoints may be null, which drops the remarks on
// the axial range.
std::vector<DerivationLine> derivationOf(const LoadCase& load, const LoadRating& r,
                                         const MemberSection& s, const MemberData& m,
                                         bool minEccentricity, TOznacz_Jezyk language,
                                         const KeyPoints* keyPoints) {
    Derivation d(language);
    const double e0 = minimumEccentricityOf(s.diameter);
    // The minimum moment counts for compression, which is positive here; tension or a zero force
    // gives 0. With D = 0.9 m, e0 is 30 mm, and NEd = 1000 kN gives 30 kNm.
    const double e0N = minEccentricity && load.NEd > 0 ? e0 * load.NEd : 0.0;
    if (minEccentricity)
        d.add("6.1(4)", "e0 = max(D/30; 20 mm) = " + fixed(e0 * 1000.0, 1) +
                            " mm, e0·NEd = " + fixed(e0N, 2) + " kNm");
    else
        d.add("6.1(4)", d.say(Word::minimumEccentricityNotApplied));

    // With member moments the two planes are derived and then combined; without them the line
    // shows the larger of the applied and the minimum moment.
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
        // One plane takes its moment with the imperfection and the other without, matching the
        // flags passed to addPlane. Moments of 30 and 40 kNm combine to 50 kNm. MEdUsed is read
        // from the rating and not formed from this sum.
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
    // Layouts are indexed from 0 and shown from 1.
    for (int k = 0; k < 2; ++k) {
        const LayoutRating& l = r.layout[k];
        std::string text = d.say(Word::layout) + " " + std::to_string(k + 1) +
                           ": η = |S_Ed|/|S_Rd| = " + formatRatio(l.etaRay);
        // Resistance and moment ratio are optional and are left out when absent; the ray ratio is
        // always shown.
        if (l.MRd) text += ", MRd = " + fixed(*l.MRd, 2) + " kNm";
        if (l.etaN) text += ", MEd/MRd = " + formatRatio(*l.etaN);
        d.add("6.1", std::move(text));
        // NEd outside the layout's axial range: no moment resists it at all (6.1).
        if (!l.MRd && keyPoints) {
            // The remark names the limit that was passed, squash load or pure tension. If NEd lies
            // between the two, a missing MRd gets no remark.
            const LayoutKeyPoints& p = keyPoints->layout[k];
            const std::string layout = d.say(Word::layout) + " " + std::to_string(k + 1);
            if (load.NEd > p.squash.N)
                d.add("6.1", d.sayWith(Word::beyondSquashLoad,
                                       {layout, fixed(load.NEd, 1), fixed(p.squash.N, 1)}));
            else if (load.NEd < p.tension.N)
                d.add("6.1", d.sayWith(Word::beyondPureTension,
                                       {layout, fixed(load.NEd, 1), fixed(p.tension.N, 1)}));
        }
    }
    // The closing verdict carries an empty clause, as it sums up the lines above. governingLayout
    // is printed as stored, without the shift applied to k.
    d.add("", "η = " + formatRatio(r.eta) + " (" + d.say(Word::layout) + " " +
                  std::to_string(r.governingLayout) +
                  "): " + d.say(r.pass ? Word::verdictPasses : Word::verdictFails));
    return d.take();
}

} // namespace varnela
