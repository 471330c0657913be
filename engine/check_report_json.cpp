// The check's report for scripts: JSON with a dot decimal and every digit.
#include "check_report_formats.h"

#include <cmath>

#include "fire_text.h"
#include "json.h"
#include "member_data_text.h"
#include "member_steps.h"

namespace varnela {
namespace {

// An empty value becomes null, so the key stays in the object and scripts find the same keys in
// every plane.
std::string optionalJson(const std::optional<double>& v) {
    return v ? jsonNumber(*v) : std::string("null");
}

// Every step of a plane, after the keys every run shows (see memberSteps).
std::string planeStepsJson(const PlaneMoments& p, SecondOrderMethod method) {
    // Opens with a comma because planeJson puts it after its last fixed key and closes the brace
    // itself. The names and number of the steps come from memberSteps for the method, so a step
    // added there appears here too.
    std::string out = ", \"method\": \"" + std::string(methodName(method)) + "\"";
    for (const MemberStep& s : memberSteps(p, method))
        out += ", \"" + std::string(s.key) + "\": " + optionalJson(s.value);
    return out;
}

std::string planeJson(const PlaneMoments& p, SecondOrderMethod method, bool steps) {
    return "{\"M01\": " + jsonNumber(p.M01) + ", \"M02\": " + jsonNumber(p.M02) +
           ", \"lambda\": " + jsonNumber(p.lambda) +
           ", \"lambda_lim\": " + optionalJson(p.lambdaLim) +
           ", \"slender\": " + (p.slender ? "true" : "false") +
           ", \"M0Ed\": " + jsonNumber(p.M0Ed) + ", \"M2\": " + jsonNumber(p.M2) +
           ", \"MEd_with_imperfection\": " + jsonNumber(p.MEdWithImperfection) +
           ", \"MEd_without_imperfection\": " + jsonNumber(p.MEdWithoutImperfection) +
           (steps ? planeStepsJson(p, method) : std::string()) + "}";
}

// Both planes are written with the one method of the member; steps only adds keys at the end of
// each plane.
std::string slendernessJson(const MemberMoments& m, bool steps) {
    return "{\"n\": " + jsonNumber(m.n) + ", \"omega\": " + jsonNumber(m.omega) +
           ", \"imperfection_plane\": \"" + m.imperfectionPlane +
           "\", \"y\": " + planeJson(m.y, m.method, steps) +
           ", \"z\": " + planeJson(m.z, m.method, steps) + "}";
}

// k of an end: a number, or "pinned".
std::string flexibilityJson(double k) {
    // JSON has no infinity, so an infinite k is written as a quoted text. A script must accept a
    // number or a text here.
    return std::isinf(k) ? "\"" + std::string(kPinnedText) + "\"" : jsonNumber(k);
}

// k1 and k2 are taken from the input, k1_used and k2_used from the result, so a value changed on
// the way shows as a difference between the pairs.
std::string lengthJson(const LengthInput& in, const EffectiveLength& l) {
    return "{\"l\": " + jsonNumber(in.l) + ", \"k1\": " + flexibilityJson(in.k1) +
           ", \"k2\": " + flexibilityJson(in.k2) + ", \"k1_used\": " + flexibilityJson(l.k1) +
           ", \"k2_used\": " + flexibilityJson(l.k2) + "}";
}

std::string creepJson(const CreepInput& in, const WorkedMember& w) {
    std::string out = "{";
    // Both the conditions and their result are needed for the Annex B keys. The block may end in a
    // comma because phi_inf follows in every case. Here t0 is the input's age and t0_adjusted the
    // one in the result.
    if (in.annexB && w.annexB) {
        const CreepConditions& c = *in.annexB;
        const CreepCoefficient& b = *w.annexB;
        out += "\"RH\": " + jsonNumber(c.RH) + ", \"t0\": " + jsonNumber(c.t0) +
               ", \"cement\": \"" + std::string(cementClassName(c.cement)) +
               "\", \"fcm\": " + jsonNumber(b.fcm) + ", \"h0\": " + jsonNumber(b.h0) +
               ", \"alpha1\": " + jsonNumber(b.alpha1) + ", \"alpha2\": " + jsonNumber(b.alpha2) +
               ", \"phi_RH\": " + jsonNumber(b.phiRH) + ", \"beta_fcm\": " + jsonNumber(b.betaFcm) +
               ", \"t0_adjusted\": " + jsonNumber(b.t0) + ", \"beta_t0\": " + jsonNumber(b.betaT0) +
               ", ";
    }
    return out + "\"phi_inf\": " + jsonNumber(w.phiInfinity) +
           ", \"mqp_ratio\": " + jsonNumber(in.mqpRatio) + "}";
}

// The design data read, with what they give, and the detailing checks.
std::string designJson(const CheckRun& r) {
    // Reads the design without a test: jsonBegin calls this only when the run has one.
    const DesignInput& d = *r.design;
    const NationalFactors& f = d.data.factors;
    const ModelNumbers m = modelNumbers(d.data);
    // fcd is worked out here, while fyd, a and A0 come from modelNumbers. With alpha_cc 1, fck 35
    // and gamma_c 1.4, fcd is 1 · 35 / 1.4 = 25.
    std::string out =
        "\"design\": {\"class\": " + jsonString(std::string(d.concreteClass)) + ", \"annex\": \"" +
        (d.annex == NationalAnnex::pl   ? "pl"
         : d.annex == NationalAnnex::uk ? "uk"
                                        : "en") +
        "\", \"fck\": " + jsonNumber(d.data.fck) + ", \"gamma_c\": " + jsonNumber(f.gammaC) +
        ", \"alpha_cc\": " + jsonNumber(f.alphaCC) +
        ", \"fcd\": " + jsonNumber(f.alphaCC * d.data.fck / f.gammaC) +
        ", \"fyk\": " + jsonNumber(d.data.fyk) + ", \"gamma_s\": " + jsonNumber(f.gammaS) +
        ", \"fyd\": " + jsonNumber(m.fyd) + ", \"bar\": " + jsonNumber(d.data.bar) +
        ", \"link\": " + jsonNumber(d.data.link) + ", \"cnom\": " + jsonNumber(d.data.cnom) +
        ", \"cnom_from\": ";
    // The origin of cnom is written only when it was not given and the required cover is held; the
    // exposure must then be set as well, since it is read without a test. Otherwise cnom_from is
    // null.
    if (!d.cnomGiven && d.required)
        out += "{\"exposure\": \"" + std::string(exposureName(*d.exposure)) +
               "\", \"structural_class\": \"S" + std::to_string(d.structuralClass) +
               "\", \"cmin_b\": " + jsonNumber(d.required->cminB) +
               ", \"cmin_dur\": " + jsonNumber(d.required->cminDur) +
               ", \"cmin\": " + jsonNumber(d.required->cmin) +
               ", \"dcdev\": " + jsonNumber(d.required->deltaCdev) + "}";
    else
        out += "null";
    out += ", \"aggregate\": " + jsonNumber(d.aggregate) + ", \"a\": " + jsonNumber(m.cover) +
           ", \"A0\": " + jsonNumber(m.a0) + "}, \"detailing\": [";
    // The range loop has no index, so this flag keeps the comma away from the first check; without
    // checks the array is empty.
    bool first = true;
    for (const DetailingCheck& c : runDetailing(r)) {
        out += std::string(first ? "" : ", ") + "{\"clause\": \"" + detailingClause(c.rule) +
               "\", \"check\": \"" + detailingKey(c.rule) +
               "\", \"value\": " + jsonNumber(c.value) + ", \"limit\": " + jsonNumber(c.limit);
        // Only the link spacing check has this key, so scripts must not expect it in the others.
        if (c.rule == DetailingRule::linkSpacing) out += ", \"reduced\": " + jsonNumber(c.reduced);
        // The std::string is needed: two plain character pointers cannot be joined with +.
        out += ", \"pass\": " + std::string(c.pass ? "true" : "false") + "}";
        first = false;
    }
    // The closing comma relies on another member following; jsonBegin writes key_points after it
    // in every case.
    return out + "], ";
}

std::string keyPointJson(const PointNM& p) {
    return "{\"M\": " + jsonNumber(p.M) + ", \"N\": " + jsonNumber(p.N) + "}";
}

} // namespace

std::string jsonBegin(const CheckRun& r) {
    // The warnings come first because their text is either empty or ends in a comma, which needs
    // the section after it.
    std::string out =
        "{" + warningsJson(runWarnings(r)) + "\"section\": " + sectionJson(r.section) + ", ";
    if (r.design) out += designJson(r);
    // memberJson reads run.member without a test, so both conditions must hold before the call.
    if (r.options.memberMoments && r.member) out += "\"member\": " + memberJson(r) + ", ";
    out += "\"key_points\": {";
    // The layouts are stored from 0 but named from 1: index 0 is "layout1", index 1 "layout2".
    for (int l = 0; l < 2; ++l) {
        const LayoutKeyPoints& p = r.keyPoints.layout[l];
        out += std::string(l ? ", " : "") + "\"layout" + std::to_string(l + 1) +
               "\": {\"squash\": " + keyPointJson(p.squash) +
               ", \"tension\": " + keyPointJson(p.tension) +
               ", \"pure_bending\": " + keyPointJson(p.pureBending) +
               ", \"balanced\": " + keyPointJson(p.balanced) +
               ", \"max_moment\": " + keyPointJson(p.maxMoment) + "}";
    }
    // Leaves the loads array and the outer object open. The rows go in between, and jsonEnd must
    // close both.
    return out + "}, \"loads\": [";
}

void appendJsonRow(std::string& out, const CheckRun& run, std::size_t index, const LoadCase& load,
                   const LoadRating& rating) {
    // The index decides the comma, so the first row written must have index 0; starting at another
    // would put a comma right after the opening bracket.
    out += index ? ", {\"name\": " : "{\"name\": ";
    out += jsonString(load.name);
    out += ", ";
    appendLoadJson(out, load);
    out += ", ";
    appendRatingJson(out, rating, run.options.memberInputs.any());
    out += "}";
}

// Starts with a comma, as it follows the governing object; a run without a fire check adds no key
// at all.
std::string fireJson(const CheckRun& run) {
    const std::optional<RunFire> fire = runFire(run);
    return fire ? ", \"fire\": " + fireJson(fire->resistance, fire->demand) : std::string();
}

std::string jsonEnd(const CheckRun& run) {
    // The bracket ends the array opened by jsonBegin, so a run without rows still gives a complete
    // "loads": []. The last brace closes the whole report.
    return "], \"governing\": {\"name\": " + jsonString(run.governingName) +
           ", \"eta\": " + jsonNumber(run.governingEta) + "}" + fireJson(run) + "}\n";
}

std::string fireJson(const FireResistance& f, const FireDemand& demand) {
    // Only the R figures pass through this. The inputs, omega and the eccentricities stay numbers
    // even when the method does not apply, so the reason can be followed from them.
    auto term = [&](double value) { return f.applies() ? jsonNumber(value) : std::string("null"); };
    return "{\"R_required\": " + std::to_string(demand.required) +
           ", \"l0_fi\": " + jsonNumber(demand.l0fi) + ", \"mu_fi\": " + jsonNumber(demand.muFi) +
           ", \"omega\": " + jsonNumber(f.omega) + ", \"alpha_cc\": " + jsonNumber(f.alphaCC) +
           ", \"a_mm\": " + jsonNumber(f.aMm) + ", \"b_mm\": " + jsonNumber(f.bMm) +
           ", \"R_eta_fi\": " + term(f.RetaFi) + ", \"R_a\": " + term(f.Ra) +
           ", \"R_l\": " + term(f.Rl) + ", \"R_b\": " + term(f.Rb) + ", \"R_n\": " + term(f.Rn) +
           ", \"R\": " + term(f.R) + ", \"e_mm\": " + jsonNumber(f.eMm) +
           ", \"e_max_mm\": " + jsonNumber(f.eMaxMm) +
           ", \"applies\": " + (f.applies() ? "true" : "false") + ", \"reason\": " +
           (f.applies() ? std::string("null")
                        : jsonString(fireReasonText(f, demand, TOznacz_Jezyk::en))) +
           ", \"pass\": " + (f.pass ? "true" : "false") + "}";
}

std::string sectionJson(const RatedSection& s) {
    // Diameter, A0 and bars may be missing from a rated section and are then null; the other
    // values are always numbers.
    return "{\"diameter\": " + optionalJson(s.diameter) + ", \"cover\": " + jsonNumber(s.cover) +
           ", \"gamma_C\": " + jsonNumber(s.gammaC) + ", \"fck\": " + jsonNumber(s.fck) +
           ", \"fyd\": " + jsonNumber(s.fyd) + ", \"Es\": " + jsonNumber(s.es) +
           ", \"A0\": " + optionalJson(s.a0) +
           ", \"bars\": " + (s.bars ? std::to_string(*s.bars) : std::string("null")) + "}";
}

std::string warningsJson(const std::vector<std::string>& warnings) {
    // Without warnings the key is left out, not written as an empty array, so scripts must allow
    // for its absence.
    if (warnings.empty()) return {};
    std::string out = "\"warnings\": [";
    for (std::size_t k = 0; k < warnings.size(); ++k)
        out += (k ? ", " : "") + jsonString(warnings[k]);
    return out + "], ";
}

// A row's members are appended piece by piece: a million rows make no temporary texts.
void appendRatingJson(std::string& out, const LoadRating& r, bool memberSteps) {
    // Does what optionalJson does, but writes straight into out.
    auto optional = [&out](const std::optional<double>& v) {
        if (v)
            appendJsonNumber(out, *v);
        else
            out += "null";
    };
    out += "\"MEd_used\": ";
    appendJsonNumber(out, r.MEdUsed);
    for (int l = 0; l < 2; ++l) {
        const LayoutRating& x = r.layout[l];
        // The whole opening is chosen as one literal, which spares joining a key from pieces in
        // every row.
        out += l == 0 ? ", \"layout1\": {\"eta_ray\": " : ", \"layout2\": {\"eta_ray\": ";
        appendJsonNumber(out, x.etaRay);
        out += ", \"MRd\": ";
        optional(x.MRd);
        out += ", \"eta_n\": ";
        optional(x.etaN);
        out += '}';
    }
    out += ", \"eta\": ";
    appendJsonNumber(out, r.eta);
    out += ", \"governing_layout\": ";
    out += std::to_string(r.governingLayout);
    out += r.pass ? ", \"pass\": true" : ", \"pass\": false";
    // Present only for a rating with member moments. Unlike the figures above, this part is built
    // as a text of its own before it is appended.
    if (r.member) out += ", \"slenderness\": " + slendernessJson(*r.member, memberSteps);
}

void appendLoadJson(std::string& out, const LoadCase& load) {
    // The key brings its own quotes, colon and leading comma, so only the first call, for NEd,
    // goes without a comma.
    auto member = [&out](const char* key, double value) {
        out += key;
        appendJsonNumber(out, value);
    };
    member("\"NEd\": ", load.NEd);
    if (const std::optional<EndMoments>& e = load.ends) {
        // With end moments there is no single typed MEd; the null keeps the key in every row, and
        // MEd_used in the rating gives the moment used.
        out += ", \"MEd\": null";
        member(", \"My_top\": ", e->yTop);
        member(", \"My_bottom\": ", e->yBottom);
        member(", \"Mz_top\": ", e->zTop);
        member(", \"Mz_bottom\": ", e->zBottom);
    } else {
        member(", \"MEd\": ", load.MEd);
    }
}

std::string memberJson(const CheckRun& run) {
    const MemberData& member = run.options.member;
    // The caller must make sure the run has member moments. From them come only i, d and e0; the
    // lengths, phi_ef, braced and c are the options' own.
    const MemberMoments& m = *run.member;
    std::string out = "{\"l0y\": " + jsonNumber(member.l0y) +
                      ", \"l0z\": " + jsonNumber(member.l0z) +
                      ", \"phi_ef\": " + jsonNumber(member.phiEf) +
                      ", \"braced\": " + (member.braced ? "true" : "false") +
                      ", \"c\": " + jsonNumber(member.c) + ", \"i\": " + jsonNumber(m.i) +
                      ", \"d\": " + jsonNumber(m.d) + ", \"e0\": " + jsonNumber(m.e0);
    const MemberInputs& in = run.options.memberInputs;
    if (in.any()) {
        out += ", \"method\": \"" + std::string(methodName(member.method)) + "\"";
        // The steps are worked out here from the inputs and the run's section, for the "_from"
        // objects only; l0y, l0z and phi_ef above are not taken from this result.
        const WorkedMember w = workOutMember(member, in, &run.memberSection);
        // A length needs both its input and its result to be shown. phi_ef below needs only its
        // input, as creepJson tests for Annex B itself.
        if (in.l0y && w.l0y) out += ", \"l0y_from\": " + lengthJson(*in.l0y, *w.l0y);
        if (in.l0z && w.l0z) out += ", \"l0z_from\": " + lengthJson(*in.l0z, *w.l0z);
        if (in.phiEf) out += ", \"phi_ef_from\": " + creepJson(*in.phiEf, w);
    }
    return out + "}";
}

std::string jsonString(const std::string& text) {
    return jsonQuoted(text);
}

// Returns a text for joining with +; the row code calls appendJsonNumber instead, which adds to
// out directly.
std::string jsonNumber(double value) {
    return jsonNumberText(value);
}

} // namespace varnela
