// Reading and writing project files (see project_file.h).
#include "project_file.h"

#include <cmath>

#include "echoed_text.h"
#include "json.h"
#include "member_data_text.h"
#include "name_rule.h"
#include "utf8_text.h"

namespace varnela {

namespace {

// The JSON keys of the eight section texts, in calculation order less NEd and MEd.
struct SectionKey {
    const char* key;
    Input input;
};
// Both readProject and writeProject walk this table, so a key added here is written and also
// required at once: a project saved before the addition would fail with "section.<key> missing".
// NEd and MEd are handled apart, since the file keeps them under "diagram".
constexpr SectionKey kSectionKeys[] = {
    {"diameter", Input::diameter},
    {"cover", Input::cover},
    {"gamma_C", Input::gammaC},
    {"fck", Input::fck},
    {"fyd", Input::fyd},
    {"Es", Input::es},
    {"A0", Input::a0},
    {"bars", Input::bars},
};

// One level of the document, named by its key path for messages ("section", "loads[2]").
class Node {
  public:
    Node(const JsonValue& value, std::string path) : value_(value), path_(std::move(path)) {}

    // Finds a child, checks its type and wraps it with its longer path. On the root the path is
    // empty, so the key stands alone ("version missing"); under "section" the key "fck" gives
    // "section.fck missing". A missing key is reported before type() is asked, as there is no
    // value to ask.
    Node member(std::string_view key, JsonValue::Type type) const {
        const JsonValue* v = value_.find(key);
        const std::string path = path_.empty() ? std::string(key) : path_ + "." + std::string(key);
        if (!v) throw ProjectError(path + " missing");
        if (v->type() != type)
            throw ProjectError(path + " must be " + article(type) +
                               std::string(jsonTypeName(type)));
        return Node(*v, path);
    }
    // A JSON number is refused here even where the text holds a number: "fck": 25 fails and "fck":
    // "25" passes, because the project keeps texts as typed.
    std::string text(std::string_view key) const {
        return member(key, JsonValue::Type::string).value_.asString();
    }
    bool flag(std::string_view key) const {
        return member(key, JsonValue::Type::boolean).value_.asBool();
    }
    // Tests presence only. A key holding the wrong type still counts as there and is refused by
    // the text, flag or member call that follows.
    bool has(std::string_view key) const { return value_.find(key) != nullptr; }
    // Needs a node that holds an array, which callers ensure by getting it through member with
    // Type::array. Every entry is checked to be an object before the list is returned, so a bad
    // last entry is reported before a missing key in the first. Under "loads" the third node has
    // the path "loads[2]", and its fields report as "loads[2].NEd".
    std::vector<Node> elements() const {
        std::vector<Node> nodes;
        const JsonValue::Array& array = value_.asArray();
        for (std::size_t i = 0; i < array.size(); ++i) {
            if (array[i].type() != JsonValue::Type::object)
                throw ProjectError(path_ + "[" + std::to_string(i) + "] must be an object");
            nodes.emplace_back(array[i], path_ + "[" + std::to_string(i) + "]");
        }
        return nodes;
    }
    const JsonValue& value() const { return value_; }

  private:
    static std::string article(JsonValue::Type type) {
        return type == JsonValue::Type::array || type == JsonValue::Type::object ? "an " : "a ";
    }
    // A reference and not a copy: the parsed document must outlive every Node made from it.
    // readProject keeps it in a local for its whole run, and text returns strings of its own.
    const JsonValue& value_;
    std::string path_;
};

// Called on reading and on writing, so writeProject cannot produce a file that readProject would
// refuse for its language.
void checkLanguage(const std::string& language) {
    if (language != "pl" && language != "en")
        throw ProjectError("language must be \"pl\" or \"en\", not \"" + echoedText(language) +
                           "\"");
}

// The file's version, from 1 to this program's.
int checkFormatAndVersion(const JsonValue& document) {
    const JsonValue* format = document.find("format");
    // The tests run left to right: the document must be an object and the key must exist before
    // its type and text are looked at.
    if (document.type() != JsonValue::Type::object || !format ||
        format->type() != JsonValue::Type::string || format->asString() != kProjectFormat)
        throw ProjectError("not a Varnela project");
    const Node root(document, "");
    const double version = root.member("version", JsonValue::Type::number).value().asNumber();
    // Written as a negated comparison so that a NaN fails it too. 2.5 is refused because its floor
    // is 2; 0 and negative numbers fail the first test.
    if (!(version >= 1) || version != std::floor(version))
        throw ProjectError("version must be a whole number from 1");
    // The number comes from the file and may be huge, so it is capped at 1e18 before the cast to
    // long long, which is undefined for a value out of range. A version of 1e300 is therefore
    // reported as 1000000000000000000.
    if (version > kProjectVersion)
        throw ProjectError("made by a newer version of the program (project version " +
                           std::to_string(static_cast<long long>(std::fmin(version, 1e18))) + ")");
    // The value is now a whole number from 1 to kProjectVersion, so the cast is exact.
    return static_cast<int>(version);
}

// Keys that only a later version gives meaning to. An older program would read a file holding
// them without them (a required R90 silently dropped), so this one refuses such a file as made
// by a newer version rather than guess at what wrote it.
struct LaterKey {
    const char* key;
    int version;
};
// Top-level keys only; the end moments inside a version 1 load are refused in readProject's loop
// over the loads. The versions here must agree with the version tests in readProject, or a key
// would be passed over without a message.
constexpr LaterKey kLaterKeys[] = {
    {"title", 2}, {"title_block", 2}, {"member", 2}, {"design", 4}, {"fire", 4},
};

// For "fire" in a file of version 2 the message ends "(fire needs project version 4, the file says
// 2)".
[[noreturn]] void refuseLaterKey(const std::string& path, int needs, int version) {
    throw ProjectError("made by a newer version of the program (" + path +
                       " needs project version " + std::to_string(needs) + ", the file says " +
                       std::to_string(version) + ")");
}

void refuseLaterKeys(const JsonValue& document, int version) {
    // The first match in table order is the one reported: a version 3 file with both "design" and
    // "fire" is refused for "design".
    for (const LaterKey& k : kLaterKeys)
        if (version < k.version && document.find(k.key)) refuseLaterKey(k.key, k.version, version);
}

// The four texts of end moments, in the order of a load table's six fields.
struct EndMomentKey {
    const char* key;
    std::string ProjectEndMoments::*text;
};
// The order is that of reading and writing, so it also decides which missing key is reported
// first.
constexpr EndMomentKey kEndMomentKeys[] = {
    {"My_top", &ProjectEndMoments::yTop},
    {"My_bottom", &ProjectEndMoments::yBottom},
    {"Mz_top", &ProjectEndMoments::zTop},
    {"Mz_bottom", &ProjectEndMoments::zBottom},
};

// A load entry of version 2: MEd, or the four end moments (a file giving both could be read
// two ways, and is refused).
ProjectLoad readLoad(const Node& load, const std::string& path) {
    ProjectLoad p{load.text("name"), load.text("NEd"), {}};
    // One of the four keys is enough to make this a load with end moments, and then all four are
    // required: a load with My_top alone fails with "loads[2].My_bottom missing".
    if (!load.has("My_top") && !load.has("My_bottom") && !load.has("Mz_top") &&
        !load.has("Mz_bottom")) {
        p.MEd = load.text("MEd");
        return p;
    }
    // Presence decides, not content: an empty "MEd" beside end moments is refused as well.
    // writeProject leaves the key out for such a load.
    if (load.has("MEd")) throw ProjectError(path + " gives both MEd and end moments");
    ProjectEndMoments ends;
    for (const EndMomentKey& k : kEndMomentKeys)
        ends.*k.text = load.text(k.key);
    p.ends = std::move(ends);
    return p;
}

ProjectLengthInput readLengthInput(const Node& from) {
    return {from.text("l"), from.text("k1"), from.text("k2")};
}

// phi(inf,t0) typed, or RH, t0 and the cement class for Annex B: a file giving both could be
// read two ways, and is refused.
ProjectCreepInput readCreepInput(const Node& from) {
    ProjectCreepInput c;
    // The choice goes by whether the key is there. Without phi_inf, all three Annex B keys are
    // required, so an empty "phi_ef_from" object fails with "member.phi_ef_from.RH missing".
    if (from.has("phi_inf")) {
        if (from.has("RH") || from.has("t0") || from.has("cement"))
            throw ProjectError("member.phi_ef_from gives both phi_inf and RH, t0, cement");
        c.phiInf = from.text("phi_inf");
    } else {
        c.RH = from.text("RH");
        c.t0 = from.text("t0");
        c.cement = from.text("cement");
    }
    if (from.has("mqp_ratio")) c.mqpRatio = from.text("mqp_ratio");
    return c;
}

ProjectMember readMember(const Node& member) {
    ProjectMember m;
    // These texts are required even when "l0y_from" and its like are given, since they hold the
    // result as last shown. ProjectMember's starting values "2" and "10" for phi_ef and c are thus
    // always replaced by the file's.
    m.l0y = member.text("l0y");
    m.l0z = member.text("l0z");
    m.phiEf = member.text("phi_ef");
    m.braced = member.flag("braced");
    m.c = member.text("c");
    // Left out, the method stays empty, which readProjectMemberInputs reports as not given.
    if (member.has("method")) m.method = member.text("method");
    if (member.has("l0y_from"))
        m.l0yFrom = readLengthInput(member.member("l0y_from", JsonValue::Type::object));
    if (member.has("l0z_from"))
        m.l0zFrom = readLengthInput(member.member("l0z_from", JsonValue::Type::object));
    if (member.has("phi_ef_from"))
        m.phiEfFrom = readCreepInput(member.member("phi_ef_from", JsonValue::Type::object));
    return m;
}

void writeLengthInput(JsonValue& member, const char* key, const ProjectLengthInput& from) {
    // set hands back the value stored inside member, so filling o through the reference fills the
    // document itself.
    JsonValue& o = member.set(key, JsonValue::Object{});
    o.set("l", from.l);
    o.set("k1", from.k1);
    o.set("k2", from.k2);
}

void writeCreepInput(JsonValue& member, const ProjectCreepInput& from) {
    JsonValue& o = member.set("phi_ef_from", JsonValue::Object{});
    // The same rule as creepInput's: a phiInf that is not empty wins. Only one of the two groups
    // is written, because readCreepInput refuses a file with both.
    if (!from.phiInf.empty()) {
        o.set("phi_inf", from.phiInf);
    } else {
        o.set("RH", from.RH);
        o.set("t0", from.t0);
        o.set("cement", from.cement);
    }
    if (!from.mqpRatio.empty()) o.set("mqp_ratio", from.mqpRatio);
}

// The title and the title block are shown as they are, on the report's every page, and by
// the name rule ("title_block.job holds a bidirectional control (U+202E)"), as the cases'
// names are when the cases are read (readProjectCases).
void checkShownTexts(const ProjectData& p) {
    // The title is tested first, then the block in table order, and the first fault found ends the
    // reading.
    if (const std::optional<std::string> fault = forbiddenInName(p.title))
        throw ProjectError("title holds " + *fault);
    for (const TitleBlockKey& k : kTitleBlockKeys)
        if (const std::optional<std::string> fault = forbiddenInName(p.titleBlock.*k.text))
            throw ProjectError("title_block." + std::string(k.key) + " holds " + *fault);
}

} // namespace

ProjectData readProject(std::string_view json) {
    // Tested before parsing, so that a UTF-16 file gets its own message and not a complaint about
    // JSON syntax.
    if (startsWithUtf16Mark(json)) throw ProjectError(std::string(kUtf16Refused));
    JsonValue document;
    try {
        document = parseJson(json);
    } catch (const JsonError& e) {
        // Turned into a ProjectError so that callers meet one error type for a file that cannot be
        // used, with the parser's own words kept.
        throw ProjectError(std::string("not a JSON file: ") + e.what());
    }
    // The version comes before any other key: a file from a newer program should be told so, not
    // blamed for a key that is missing or has another type.
    const int version = checkFormatAndVersion(document);
    refuseLaterKeys(document, version);

    const Node root(document, "");
    ProjectData p;
    if (version >= 2 && root.has("title")) p.title = root.text("title");
    // Texts only, which no rating reads: an older program may leave them out.
    if (version >= 2 && root.has("title_block")) {
        const Node block = root.member("title_block", JsonValue::Type::object);
        for (const TitleBlockKey& k : kTitleBlockKeys)
            if (block.has(k.key)) p.titleBlock.*k.text = block.text(k.key);
    }
    const Node section = root.member("section", JsonValue::Type::object);
    // Texts are stored unread. A section text that is no number passes here and fails only when
    // the calculation reads it.
    for (const SectionKey& k : kSectionKeys)
        p.section[k.input] = section.text(k.key);
    const Node diagram = root.member("diagram", JsonValue::Type::object);
    p.stepN = diagram.text("step_N");
    p.stepM = diagram.text("step_M");
    // The last two of the ten section texts, kept under "diagram" in the file though they belong
    // to p.section in memory.
    p.section[Input::ned] = diagram.text("NEd");
    p.section[Input::med] = diagram.text("MEd");
    p.language = root.text("language");
    checkLanguage(p.language);
    const Node check = root.member("check", JsonValue::Type::object);
    p.minEccentricity = check.flag("min_eccentricity");
    p.showOnDiagram = check.flag("show_on_diagram");
    // Without "view" the defaults of DiagramView stand. Once it is there, the first three flags
    // are required, while "end_moments" and "derivations" stay optional because the writer omits
    // them when off.
    if (root.has("view")) {
        const Node view = root.member("view", JsonValue::Type::object);
        p.view.autoGrid = view.flag("auto_grid");
        p.view.skipOverlappingLabels = view.flag("skip_overlapping_labels");
        p.view.comparePrevious = view.flag("compare_previous");
        if (view.has("end_moments")) p.view.endMoments = view.flag("end_moments");
        if (view.has("derivations")) {
            const std::string which = view.text("derivations");
            if (which != "all" && which != "failing")
                throw ProjectError("view.derivations must be \"all\" or \"failing\"");
            p.view.deriveAll = which == "all";
        }
    }
    if (version >= 2 && root.has("member"))
        p.member = readMember(root.member("member", JsonValue::Type::object));
    if (version >= 4 && root.has("design")) {
        // Texts as typed, read when the project is checked; a key left out is an untouched field.
        const Node design = root.member("design", JsonValue::Type::object);
        DesignTexts texts = DesignTexts::start();
        // Absent keys keep the text from DesignTexts::start(). Even an empty "design" object sets
        // p.design, so the project is written as version 4 again.
        for (const DesignFieldDescription& d : kDesignFields)
            if (design.has(d.key)) texts[d.field] = design.text(d.key);
        p.design = texts;
    }
    if (version >= 4 && root.has("fire")) {
        const Node fire = root.member("fire", JsonValue::Type::object);
        FireTexts texts;
        // Each key is paired with a pointer into the local texts, so the loop must finish before
        // texts is copied into p.fire. A key left out keeps the starting text of FireTexts.
        for (auto [key, text] : {std::pair{"required", &texts.required},
                                 {"l0_fi", &texts.l0fi},
                                 {"mu_fi", &texts.muFi},
                                 {"eta_fi", &texts.etaFi}})
            if (fire.has(key)) *text = fire.text(key);
        p.fire = texts;
    }
    // "loads" itself is required, but an empty array is accepted: whether a project needs cases is
    // decided by the check, not by the reader.
    const std::vector<Node> loads = root.member("loads", JsonValue::Type::array).elements();
    for (std::size_t k = 0; k < loads.size(); ++k) {
        if (version >= 2)
            p.loads.push_back(readLoad(loads[k], "loads[" + std::to_string(k) + "]"));
        else {
            // A version 1 load is read by MEd alone, so end moments in it would be dropped
            // unnoticed. The file is refused with "loads[0].My_top needs project version 2, the
            // file says 1" among its words.
            for (const EndMomentKey& e : kEndMomentKeys)
                if (loads[k].has(e.key))
                    refuseLaterKey("loads[" + std::to_string(k) + "]." + e.key, 2, version);
            p.loads.push_back({loads[k].text("name"), loads[k].text("NEd"), loads[k].text("MEd")});
        }
    }
    // Done last, so a missing key or a wrong type is reported before a forbidden character.
    checkShownTexts(p);
    return p;
}

std::string writeProject(const ProjectData& p) {
    checkLanguage(p.language);
    JsonValue root;
    root.set("format", std::string(kProjectFormat));
    // Worked out from the data, not remembered from the file read: a version 1 project is saved as
    // version 2 or later.
    root.set("version", projectVersionOf(p));
    if (!p.title.empty()) root.set("title", p.title);
    if (!p.titleBlock.empty()) {
        JsonValue& block = root.set("title_block", JsonValue::Object{});
        // One filled text is enough for all the keys of the block to be written, the empty ones
        // included.
        for (const TitleBlockKey& k : kTitleBlockKeys)
            block.set(k.key, p.titleBlock.*k.text);
    }
    JsonValue& section = root.set("section", JsonValue::Object{});
    for (const SectionKey& k : kSectionKeys)
        section.set(k.key, p.section[k.input]);
    JsonValue& diagram = root.set("diagram", JsonValue::Object{});
    diagram.set("step_N", p.stepN);
    diagram.set("step_M", p.stepM);
    diagram.set("NEd", p.section[Input::ned]);
    diagram.set("MEd", p.section[Input::med]);
    root.set("language", p.language);
    JsonValue& check = root.set("check", JsonValue::Object{});
    check.set("min_eccentricity", p.minEccentricity);
    check.set("show_on_diagram", p.showOnDiagram);
    JsonValue& view = root.set("view", JsonValue::Object{});
    view.set("auto_grid", p.view.autoGrid);
    view.set("skip_overlapping_labels", p.view.skipOverlappingLabels);
    view.set("compare_previous", p.view.comparePrevious);
    // Only when on, so that a project that never showed them keeps its bytes.
    if (p.view.endMoments) view.set("end_moments", true);
    // "failing" is never written, as a missing key reads back as the same false.
    if (p.view.deriveAll) view.set("derivations", "all");
    if (const std::optional<ProjectMember>& m = p.member) {
        JsonValue& member = root.set("member", JsonValue::Object{});
        member.set("l0y", m->l0y);
        member.set("l0z", m->l0z);
        member.set("phi_ef", m->phiEf);
        member.set("braced", m->braced);
        member.set("c", m->c);
        // An explicit "curvature" is written too, so that a method chosen stays distinct from one
        // not given, although it does not raise the version.
        if (!m->method.empty()) member.set("method", m->method);
        if (m->l0yFrom) writeLengthInput(member, "l0y_from", *m->l0yFrom);
        if (m->l0zFrom) writeLengthInput(member, "l0z_from", *m->l0zFrom);
        if (m->phiEfFrom) writeCreepInput(member, *m->phiEfFrom);
    }
    if (p.design) {
        JsonValue& design = root.set("design", JsonValue::Object{});
        for (const DesignFieldDescription& d : kDesignFields)
            design.set(std::string(d.key), (*p.design)[d.field]);
    }
    if (p.fire) {
        JsonValue& fire = root.set("fire", JsonValue::Object{});
        fire.set("required", p.fire->required);
        fire.set("l0_fi", p.fire->l0fi);
        fire.set("mu_fi", p.fire->muFi);
        fire.set("eta_fi", p.fire->etaFi);
    }
    JsonValue& loads = root.set("loads", JsonValue::Array{});
    for (const ProjectLoad& load : p.loads) {
        // Skipped rows close the gap in the file: with p.loads[1] blank, p.loads[2] is written as
        // "loads[1]" and is named so after the next reading.
        if (isBlankCase(load)) continue;
        JsonValue item;
        item.set("name", load.name);
        item.set("NEd", load.NEd);
        // With end moments present, MEd is not written even if it holds text, as a load with both
        // would be refused on reading.
        if (load.ends) {
            for (const EndMomentKey& k : kEndMomentKeys)
                item.set(k.key, (*load.ends).*k.text);
        } else {
            item.set("MEd", load.MEd);
        }
        loads.push(std::move(item));
    }
    return writeJson(root);
}

int projectVersionOf(const ProjectData& p) {
    const std::optional<ProjectMember>& m = p.member;
    // An empty method and "curvature" both mean what a version 2 reader does by itself, so neither
    // counts as newer; any other text does. For example "stiffness" gives 3, and so does l0yFrom
    // with an empty method.
    const bool newer = m && ((!m->method.empty() && m->method != "curvature") || m->l0yFrom ||
                             m->l0zFrom || m->phiEfFrom);
    // Tested first because 4 covers the column data of version 3 as well. A higher number returned
    // here needs kProjectVersion raised with it, or readProject would refuse the program's own
    // files.
    if (p.design || p.fire) return 4;
    return newer ? 3 : 2;
}

namespace {

bool blank(const std::string& text) {
    // Only spaces and tabs count as white space; an empty text finds nothing either and is blank.
    return text.find_first_not_of(" \t") == std::string::npos;
}

// A datum of the column data read by `read`; raises MemberDatumError naming its key.
template <typename Read>
auto namedDatum(const std::string& text, MemberDatum what, const std::string& key, Read read) {
    // The reader's message lacks the key, so it is put in front: "member." + "phi_ef" + " must be
    // 0 or more, not '-1'". The key, datum and typed text travel in the error too, for callers
    // that word it themselves. The return type follows `read`: a number, a cement class or a
    // method.
    try {
        return read(text);
    } catch (const EngineError& e) {
        throw MemberDatumError(key, what, text, "member." + key + " " + e.what());
    }
}

// A numeric datum by its rule (member_data_text.h).
double memberDatum(const std::string& text, MemberDatum what, const std::string& key) {
    return namedDatum(text, what, key,
                      [what](const std::string& t) { return readMemberDatum(t, what); });
}

LengthInput lengthInput(const ProjectLengthInput& from, const std::string& key) {
    // Braces evaluate in order, so with several unreadable texts l is reported before k1 and k1
    // before k2. The key is extended to name the field, as "l0y_from.k1".
    return {memberDatum(from.l, MemberDatum::length, key + ".l"),
            memberDatum(from.k1, MemberDatum::flexibility, key + ".k1"),
            memberDatum(from.k2, MemberDatum::flexibility, key + ".k2")};
}

CreepInput creepInput(const ProjectCreepInput& from) {
    const std::string key = "phi_ef_from";
    CreepInput c;
    // Exactly one of phiInfinity and annexB is set here, which tells later steps whether
    // phi(inf,t0) is given or still to be worked out.
    if (!from.phiInf.empty()) {
        c.phiInfinity = memberDatum(from.phiInf, MemberDatum::creepRatio, key + ".phi_inf");
    } else {
        c.annexB =
            CreepConditions{memberDatum(from.RH, MemberDatum::humidity, key + ".RH"),
                            memberDatum(from.t0, MemberDatum::age, key + ".t0"),
                            namedDatum(from.cement, MemberDatum::cementClass, key + ".cement",
                                       [](const std::string& t) { return readCementDatum(t); })};
    }
    // A blank ratio is no error: it leaves CreepInput's own starting value in place.
    if (!blank(from.mqpRatio))
        c.mqpRatio = memberDatum(from.mqpRatio, MemberDatum::creepRatio, key + ".mqp_ratio");
    return c;
}

} // namespace

bool isBlankCase(const ProjectLoad& c) {
    // A load without end moments passes this part by itself. One filled text anywhere, even only a
    // name, makes the case count, so it is then kept and read.
    const bool blankEnds = !c.ends || (blank(c.ends->yTop) && blank(c.ends->yBottom) &&
                                       blank(c.ends->zTop) && blank(c.ends->zBottom));
    return blank(c.name) && blank(c.NEd) && blank(c.MEd) && blankEnds;
}

MemberData readProjectMember(const ProjectMember& texts) {
    // Only the effective lengths may be blank, giving 0 and so no member effects in that plane.
    // phi_ef and c go straight to memberDatum without this shortcut.
    auto length = [&](const std::string& text, const char* key) {
        return blank(text) ? 0.0 : memberDatum(text, MemberDatum::length, key);
    };
    MemberData m;
    // A datum with inputs is skipped, not read: its text is only the shown result, so it can
    // neither fail the reading nor be taken for the value. The field keeps MemberData's starting
    // value until it is worked out from what readProjectMemberInputs returns.
    if (!texts.l0yFrom) m.l0y = length(texts.l0y, "l0y");
    if (!texts.l0zFrom) m.l0z = length(texts.l0z, "l0z");
    if (!texts.phiEfFrom) m.phiEf = memberDatum(texts.phiEf, MemberDatum::creepRatio, "phi_ef");
    m.braced = texts.braced;
    m.c = memberDatum(texts.c, MemberDatum::curvatureFactor, "c");
    if (!texts.method.empty())
        m.method = namedDatum(texts.method, MemberDatum::method, "method",
                              [](const std::string& t) { return readMethodDatum(t); });
    return m;
}

MemberInputs readProjectMemberInputs(const ProjectMember& texts) {
    MemberInputs in;
    if (texts.l0yFrom) in.l0y = lengthInput(*texts.l0yFrom, "l0y_from");
    if (texts.l0zFrom) in.l0z = lengthInput(*texts.l0zFrom, "l0z_from");
    if (texts.phiEfFrom) in.phiEf = creepInput(*texts.phiEfFrom);
    // Tells a method typed by the user from the default, which MemberData alone cannot:
    // "curvature" and an empty text may lead to the same method but differ here.
    in.methodGiven = !texts.method.empty();
    return in;
}

} // namespace varnela
