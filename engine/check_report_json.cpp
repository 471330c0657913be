// The check's report for scripts: JSON with a dot decimal and every digit.
#include "check_report_formats.h"

#include "json.h"

namespace varnela {
namespace {

std::string optionalJson(const std::optional<double>& v) {
    return v ? jsonNumber(*v) : std::string("null");
}

std::string planeJson(const PlaneMoments& p) {
    return "{\"M01\": " + jsonNumber(p.M01) + ", \"M02\": " + jsonNumber(p.M02) +
           ", \"lambda\": " + jsonNumber(p.lambda) +
           ", \"lambda_lim\": " + optionalJson(p.lambdaLim) +
           ", \"slender\": " + (p.slender ? "true" : "false") +
           ", \"M0Ed\": " + jsonNumber(p.M0Ed) + ", \"M2\": " + jsonNumber(p.M2) +
           ", \"MEd_with_imperfection\": " + jsonNumber(p.MEdWithImperfection) +
           ", \"MEd_without_imperfection\": " + jsonNumber(p.MEdWithoutImperfection) + "}";
}

std::string slendernessJson(const MemberMoments& m) {
    return "{\"n\": " + jsonNumber(m.n) + ", \"omega\": " + jsonNumber(m.omega) +
           ", \"imperfection_plane\": \"" + m.imperfectionPlane + "\", \"y\": " + planeJson(m.y) +
           ", \"z\": " + planeJson(m.z) + "}";
}

std::string keyPointJson(const PointNM& p) {
    return "{\"M\": " + jsonNumber(p.M) + ", \"N\": " + jsonNumber(p.N) + "}";
}

} // namespace

std::string jsonBegin(const CheckRun& r) {
    std::string out = "{" + warningsJson(modelWarnings(r.model)) +
                      "\"section\": " + sectionJson(r.section) + ", ";
    if (r.options.memberMoments && r.member)
        out += "\"member\": " + memberJson(r.options.member, *r.member) + ", ";
    out += "\"key_points\": {";
    for (int l = 0; l < 2; ++l) {
        const LayoutKeyPoints& p = r.keyPoints.layout[l];
        out += std::string(l ? ", " : "") + "\"layout" + std::to_string(l + 1) +
               "\": {\"squash\": " + keyPointJson(p.squash) +
               ", \"tension\": " + keyPointJson(p.tension) +
               ", \"pure_bending\": " + keyPointJson(p.pureBending) +
               ", \"balanced\": " + keyPointJson(p.balanced) +
               ", \"max_moment\": " + keyPointJson(p.maxMoment) + "}";
    }
    return out + "}, \"loads\": [";
}

void appendJsonRow(std::string& out, std::size_t index, const LoadCase& load,
                   const LoadRating& rating) {
    out += index ? ", {\"name\": " : "{\"name\": ";
    out += jsonString(load.name) + ", ";
    appendLoadJson(out, load);
    out += ", ";
    appendRatingJson(out, rating);
    out += "}";
}

std::string jsonEnd(const CheckRun& run) {
    return "], \"governing\": {\"name\": " + jsonString(run.governingName) +
           ", \"eta\": " + jsonNumber(run.governingEta) + "}}\n";
}

std::string sectionJson(const RatedSection& s) {
    return "{\"diameter\": " + optionalJson(s.diameter) + ", \"cover\": " + jsonNumber(s.cover) +
           ", \"gamma_C\": " + jsonNumber(s.gammaC) + ", \"fck\": " + jsonNumber(s.fck) +
           ", \"fyd\": " + jsonNumber(s.fyd) + ", \"Es\": " + jsonNumber(s.es) +
           ", \"A0\": " + optionalJson(s.a0) +
           ", \"bars\": " + (s.bars ? std::to_string(*s.bars) : std::string("null")) + "}";
}

std::string warningsJson(const std::vector<std::string>& warnings) {
    if (warnings.empty()) return {};
    std::string out = "\"warnings\": [";
    for (std::size_t k = 0; k < warnings.size(); ++k)
        out += (k ? ", " : "") + jsonString(warnings[k]);
    return out + "], ";
}

void appendRatingJson(std::string& out, const LoadRating& r) {
    out += "\"MEd_used\": " + jsonNumber(r.MEdUsed);
    for (int l = 0; l < 2; ++l) {
        const LayoutRating& x = r.layout[l];
        out += ", \"layout" + std::to_string(l + 1) + "\": {\"eta_ray\": " + jsonNumber(x.etaRay) +
               ", \"MRd\": " + optionalJson(x.MRd) + ", \"eta_n\": " + optionalJson(x.etaN) + "}";
    }
    out += ", \"eta\": " + jsonNumber(r.eta) +
           ", \"governing_layout\": " + std::to_string(r.governingLayout) +
           ", \"pass\": " + (r.pass ? "true" : "false");
    if (r.member) out += ", \"slenderness\": " + slendernessJson(*r.member);
}

void appendLoadJson(std::string& out, const LoadCase& load) {
    out += "\"NEd\": " + jsonNumber(load.NEd);
    if (const std::optional<EndMoments>& e = load.ends)
        out += ", \"MEd\": null, \"My_top\": " + jsonNumber(e->yTop) +
               ", \"My_bottom\": " + jsonNumber(e->yBottom) +
               ", \"Mz_top\": " + jsonNumber(e->zTop) +
               ", \"Mz_bottom\": " + jsonNumber(e->zBottom);
    else
        out += ", \"MEd\": " + jsonNumber(load.MEd);
}

std::string memberJson(const MemberData& member, const MemberMoments& m) {
    return "{\"l0y\": " + jsonNumber(member.l0y) + ", \"l0z\": " + jsonNumber(member.l0z) +
           ", \"phi_ef\": " + jsonNumber(member.phiEf) +
           ", \"braced\": " + (member.braced ? "true" : "false") +
           ", \"c\": " + jsonNumber(member.c) + ", \"i\": " + jsonNumber(m.i) +
           ", \"d\": " + jsonNumber(m.d) + ", \"e0\": " + jsonNumber(m.e0) + "}";
}

std::string jsonString(const std::string& text) {
    return jsonQuoted(text);
}

std::string jsonNumber(double value) {
    return jsonNumberText(value);
}

} // namespace varnela
