/*
 * Holds the member options of a command line and lays them over a check's column data. take()
 * stores each value with the option name it was typed under, and check() refuses combinations that
 * clash or lack a part. After that, replaceIn() edits a project's texts, applyTo() fills the check
 * options and nameIn() picks the names for messages. check() must come before applyTo(), which
 * dereferences the partners of a given value (both k of a length, the age and cement of a
 * humidity) without testing them.
 */
#include "member_options.h"

#include <cmath>
#include <tuple>

#include "effective_length.h"
#include "engine_error.h"
#include "member_data_text.h"
#include "number_format.h"

namespace varnela::cli {
namespace {

// The reader's error speaks only of the value, so the option's name is put in front and it leaves
// as a UsageError. Other exceptions pass through unchanged.
template <typename Read> auto optionValue(const Argument& a, Read read) {
    try {
        return read(a.value);
    } catch (const EngineError& e) {
        throw UsageError(a.name + " " + e.what());
    }
}

double optionNumber(const Argument& a, MemberDatum datum) {
    return optionValue(a, [datum](const std::string& v) { return readMemberDatum(v, datum); });
}

// The options of a datum given for both planes, for plane y and for plane z.
struct PlaneOption {
    const char* both;
    const char* y;
    const char* z;
};
// memberOptions() and take() both work from these four, so a spelling changed here changes in
// both; the help text has to be edited separately.
constexpr PlaneOption kL0{"--l0", "--l0y", "--l0z"};
constexpr PlaneOption kLength{"--length", "--length-y", "--length-z"};
constexpr PlaneOption kK1{"--k1", "--k1y", "--k1z"};
constexpr PlaneOption kK2{"--k2", "--k2y", "--k2z"};

} // namespace

// The flag tells whether the option takes a value. take() makes no difference between the two
// sets: this list alone tells them apart.
std::vector<KnownOption> memberOptions(MemberOptionSet set) {
    if (set == MemberOptionSet::run) return {{"--curvature-factor", true}, {"--method", true}};
    std::vector<KnownOption> known;
    for (const PlaneOption& p : {kL0, kLength, kK1, kK2})
        for (const char* name : {p.both, p.y, p.z})
            known.push_back({name, true});
    // These names are spelled again in take(); one without a branch there would make take() return
    // false.
    for (const char* name : {"--phi-ef", "--phi-inf", "--rh", "--t0", "--cement", "--mqp-ratio",
                             "--curvature-factor", "--method"})
        known.push_back({name, true});
    known.push_back({"--unbraced", false});
    return known;
}

// Options may repeat and the last one wins per plane: "--l0 3 --l0y 4" leaves 4 in y and 3 in z,
// while the reverse order leaves 3 in both. A value that does not read throws before anything is
// stored.
bool MemberOptions::take(const Argument& a) {
    // A datum of the planes: both, or the one named.
    auto plane = [&](const PlaneOption& p, Given<double> Plane::*slot, MemberDatum datum) {
        const bool both = a.name == p.both;
        if (!both && a.name != p.y && a.name != p.z) return false;
        // Read only once the name has matched. Both planes keep the typed name, so messages say
        // "--l0" and not "--l0y".
        const Given<double> given{optionNumber(a, datum), a.name};
        if (both || a.name == p.y) y_.*slot = given;
        if (both || a.name == p.z) z_.*slot = given;
        return true;
    };
    if (plane(kL0, &Plane::l0, MemberDatum::length) ||
        plane(kLength, &Plane::l, MemberDatum::length) ||
        plane(kK1, &Plane::k1, MemberDatum::flexibility) ||
        plane(kK2, &Plane::k2, MemberDatum::flexibility))
        return true;
    if (a.name == "--phi-ef")
        phiEf_ = {optionNumber(a, MemberDatum::creepRatio), a.name};
    else if (a.name == "--phi-inf")
        phiInf_ = {optionNumber(a, MemberDatum::creepRatio), a.name};
    else if (a.name == "--rh")
        RH_ = {optionNumber(a, MemberDatum::humidity), a.name};
    else if (a.name == "--t0")
        t0_ = {optionNumber(a, MemberDatum::age), a.name};
    else if (a.name == "--cement")
        cement_ = {optionValue(a, [](const std::string& v) { return readCementDatum(v); }), a.name};
    else if (a.name == "--mqp-ratio")
        mqpRatio_ = {optionNumber(a, MemberDatum::creepRatio), a.name};
    else if (a.name == "--unbraced")
        unbraced_ = true;
    else if (a.name == "--curvature-factor")
        c_ = {optionNumber(a, MemberDatum::curvatureFactor), a.name};
    else if (a.name == "--method")
        method_ = {optionValue(a, [](const std::string& v) { return readMethodDatum(v); }), a.name};
    else
        return false;
    return true;
}

// Works on what is stored, so it has to follow the last take().
void MemberOptions::check() const {
    for (const auto& [p, name, options] : {std::tuple{&y_, "y", "--length-y, --k1y and --k2y"},
                                           std::tuple{&z_, "z", "--length-z, --k1z and --k2z"}}) {
        const Given<double>* inputs[] = {&p->l, &p->k1, &p->k2};
        const Given<double>* first = nullptr;
        bool all = true;
        // first is the earliest given in the order length, k1, k2, not in the order typed.
        for (const Given<double>* g : inputs) {
            if (g->value && !first) first = g;
            all = all && g->value;
        }
        if (!first) continue;
        // Guards the dereferences below. With "--length 4 --k1y 0.5 --k2 1", plane y is complete
        // but plane z has no k1, so the error names the z options.
        if (!all)
            throw UsageError(std::string(options) + " go together: l0," + name +
                             " is worked out from the clear length and both end restraints");
        if (p->l0.value)
            throw UsageError(p->l0.option + " and " + first->option + " both give l0," + name +
                             ": give one");
        // A pinned end is held as infinity. Two of them are refused only for an unbraced member; a
        // braced one goes on to the calculation.
        if (unbraced_ && std::isinf(*p->k1.value) && std::isinf(*p->k2.value))
            throw UsageError(std::string("--unbraced with both ends pinned in plane ") + name +
                             ": a mechanism has no effective length (EN 1992-1-1 5.8.3.2(3))");
        try {
            // The result is dropped: the call is made for its exceptions, so that inputs it
            // refuses are reported under their option names.
            effectiveLength(*p->l.value, *p->k1.value, *p->k2.value, !unbraced_);
        } catch (const EngineError& e) {
            throw UsageError(p->l.option + ", " + p->k1.option + ", " + p->k2.option + ": " +
                             e.what());
        }
    }
    // True when any of the three is given; past the next test it means all three are.
    const bool annexB = RH_.value || t0_.value || cement_.value;
    if (annexB && !(RH_.value && t0_.value && cement_.value))
        throw UsageError("--rh, --t0 and --cement go together: phi(inf,t0) by Annex B needs all "
                         "three");
    if (annexB && phiInf_.value)
        throw UsageError("--phi-inf and --rh, --t0, --cement both give phi(inf,t0): give one");
    const std::string creep = phiInf_.value ? phiInf_.option : "--rh, --t0, --cement";
    if (phiEf_.value && (annexB || phiInf_.value))
        throw UsageError("--phi-ef and " + creep + " both give phi_ef: give one");
    // applyTo() uses the ratio only together with phi(inf,t0), so alone it would be ignored
    // without a word.
    if (mqpRatio_.value && !annexB && !phiInf_.value)
        throw UsageError("--mqp-ratio needs --phi-inf, or --rh, --t0 and --cement");
}

void MemberOptions::replaceIn(ProjectMember& m) const {
    // Each text stands for the option's value, which applyTo sets again; an input the option
    // replaces goes, so that nothing the command line replaces is read.
    auto text = [](const Given<double>& given) {
        // An option that gives inputs instead of the datum leaves "0": after "--length 4" the text
        // of l0 is "0".
        return given.value ? formatShortest(*given.value) : std::string("0");
    };
    for (const auto& [p, l0, from] :
         {std::tuple{&y_, &m.l0y, &m.l0yFrom}, std::tuple{&z_, &m.l0z, &m.l0zFrom}}) {
        // The k values need no test, since check() lets none through without a length.
        if (!p->l0.value && !p->l.value) continue;
        *l0 = text(p->l0);
        from->reset();
    }
    // RH_ speaks for all three Annex B options. --unbraced changes no text here; applyTo() sets
    // it.
    if (phiEf_.value || phiInf_.value || RH_.value) {
        m.phiEf = text(phiEf_);
        m.phiEfFrom.reset();
    }
    if (c_.value) m.c = formatShortest(*c_.value);
    if (method_.value) m.method = std::string(methodName(*method_.value));
}

void MemberOptions::nameIn(InputNames& names) const {
    for (const auto& [p, name] : {std::pair{&y_, &names.l0y}, std::pair{&z_, &names.l0z}}) {
        if (p->l0.value)
            *name = p->l0.option;
        else if (p->l.value)
            *name = p->l.option;
    }
    // After check() at most one of the three is set, so their order does not matter.
    for (const Given<double>* phi : {&phiEf_, &phiInf_, &RH_})
        if (phi->value) names.phiEf = phi->option;
    // phi_ef = phi(inf,t0)·M0Eqp/M0Ed: a fault of it is the ratio's when the ratio lies farther
    // from 1 than phi(inf,t0) from a usual 2 (Annex B gives no extreme phi(inf,t0)).
    if (mqpRatio_.value &&
        (RH_.value || (phiInf_.value && std::fabs(std::log(*mqpRatio_.value)) >
                                            std::fabs(std::log(*phiInf_.value / 2)))))
        names.phiEf = mqpRatio_.option;
}

void MemberOptions::applyTo(CheckOptions& o) const {
    MemberInputs& in = o.memberInputs;
    for (const auto& [p, l0, input] :
         {std::tuple{&y_, &o.member.l0y, &in.l0y}, std::tuple{&z_, &o.member.l0z, &in.l0z}}) {
        if (p->l0.value) {
            *l0 = *p->l0.value;
            // Drops the project's inputs too, so that the typed l0 does not stand beside inputs of
            // another one.
            input->reset();
        } else if (p->l.value) {
            *input = LengthInput{*p->l.value, *p->k1.value, *p->k2.value};
        }
    }
    if (phiEf_.value) {
        o.member.phiEf = *phiEf_.value;
        in.phiEf.reset();
    } else if (phiInf_.value || RH_.value) {
        // Under Annex B phiInfinity stays 0 and the conditions are carried instead. Without a
        // ratio the factor is 1.
        CreepInput creep;
        if (RH_.value) creep.annexB = CreepConditions{*RH_.value, *t0_.value, *cement_.value};
        creep.phiInfinity = phiInf_.value.value_or(0.0);
        creep.mqpRatio = mqpRatio_.value.value_or(1.0);
        in.phiEf = creep;
    }
    // The option can only turn bracing off; a project's unbraced member stays unbraced without it.
    if (unbraced_) o.member.braced = false;
    if (c_.value) o.member.c = *c_.value;
    if (method_.value) {
        o.member.method = *method_.value;
        in.methodGiven = true;
    }
    // Has to come last, as it works from the merged data: a length typed here may meet a project's
    // unbraced member, a pairing check() cannot see.
    o.member = workOutMember(o.member, in, nullptr).data;
}

// The defaults are plain text here; the 1 of --mqp-ratio repeats the fallback in applyTo() and
// must change with it.
const char* const kMemberOptionsHelp =
    "  --l0 L, --l0y L, --l0z L\n"
    "                         effective length [m] in both planes, in plane y, in plane z\n"
    "                         (default 0: no member effects in that plane)\n"
    "  --length L, --length-y L, --length-z L\n"
    "                         clear length [m] in both planes, in plane y, in plane z, with\n"
    "                         the end restraints of the plane: l0 worked out by\n"
    "                         EN 1992-1-1, 5.8.3.2(3), instead of l0 given\n"
    "  --k1 K, --k1y K, --k1z K, --k2 K, --k2y K, --k2z K\n"
    "                         relative flexibility of end 1 and end 2, 0 or more ('pinned'\n"
    "                         for a free rotation; below 0,1 taken as 0,1)\n"
    "  --phi-ef F             effective creep ratio (default 2)\n"
    "  --phi-inf F            phi(inf,t0): phi_ef = phi(inf,t0) * M0Eqp/M0Ed worked out\n"
    "                         (EN 1992-1-1, 5.8.4), instead of --phi-ef\n"
    "  --rh RH, --t0 T, --cement S|N|R\n"
    "                         phi(inf,t0) by Annex B instead: relative humidity [%] 20 to\n"
    "                         100, age at loading [days], cement class; all three together\n"
    "  --mqp-ratio R          M0Eqp/M0Ed of phi_ef (default 1)\n"
    "  --unbraced             an unbraced member (default braced)\n"
    "  --curvature-factor C   c of EN 1992-1-1 5.8.8.2(4), 8 to 10 (default 10)\n"
    "  --method M             second-order moments by nominal 'curvature' (5.8.8, default)\n"
    "                         or 'stiffness' (5.8.7)\n";

// Covers the two options of MemberOptionSet::run.
const char* const kRunMemberOptionsHelp =
    "  --curvature-factor C   c of EN 1992-1-1 5.8.8.2(4), 8 to 10, for every line\n"
    "                         (default 10)\n"
    "  --method M             second-order moments by nominal 'curvature' (5.8.8, default)\n"
    "                         or 'stiffness' (5.8.7), for every line\n";

} // namespace varnela::cli
