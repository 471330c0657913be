// Reading and writing project files (see project_file.h).
#include "project_file.h"

#include <cmath>

#include "json.h"
#include "member_data_text.h"
#include "utf8_text.h"

namespace varnela {

namespace {

// The JSON keys of the eight section texts, in calculation order less NEd and MEd.
struct SectionKey {
    const char* key;
    Input input;
};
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

    Node member(std::string_view key, JsonValue::Type type) const {
        const JsonValue* v = value_.find(key);
        const std::string path = path_.empty() ? std::string(key) : path_ + "." + std::string(key);
        if (!v) throw ProjectError(path + " missing");
        if (v->type() != type)
            throw ProjectError(path + " must be " + article(type) +
                               std::string(jsonTypeName(type)));
        return Node(*v, path);
    }
    std::string text(std::string_view key) const {
        return member(key, JsonValue::Type::string).value_.asString();
    }
    bool flag(std::string_view key) const {
        return member(key, JsonValue::Type::boolean).value_.asBool();
    }
    bool has(std::string_view key) const { return value_.find(key) != nullptr; }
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
    const JsonValue& value_;
    std::string path_;
};

void checkLanguage(const std::string& language) {
    if (language != "pl" && language != "en")
        throw ProjectError("language must be \"pl\" or \"en\", not \"" + language + "\"");
}

// The file's version, from 1 to this program's.
int checkFormatAndVersion(const JsonValue& document) {
    const JsonValue* format = document.find("format");
    if (document.type() != JsonValue::Type::object || !format ||
        format->type() != JsonValue::Type::string || format->asString() != kProjectFormat)
        throw ProjectError("not a Varnela project");
    const Node root(document, "");
    const double version = root.member("version", JsonValue::Type::number).value().asNumber();
    if (!(version >= 1) || version != std::floor(version))
        throw ProjectError("version must be a whole number from 1");
    if (version > kProjectVersion)
        throw ProjectError("made by a newer version of the program (project version " +
                           std::to_string(static_cast<long long>(std::fmin(version, 1e18))) + ")");
    return static_cast<int>(version);
}

// The four texts of end moments, in the order of a load table's six fields.
struct EndMomentKey {
    const char* key;
    std::string ProjectEndMoments::*text;
};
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
    if (!load.has("My_top") && !load.has("My_bottom") && !load.has("Mz_top") &&
        !load.has("Mz_bottom")) {
        p.MEd = load.text("MEd");
        return p;
    }
    if (load.has("MEd")) throw ProjectError(path + " gives both MEd and end moments");
    ProjectEndMoments ends;
    for (const EndMomentKey& k : kEndMomentKeys)
        ends.*k.text = load.text(k.key);
    p.ends = std::move(ends);
    return p;
}

ProjectMember readMember(const Node& member) {
    ProjectMember m;
    m.l0y = member.text("l0y");
    m.l0z = member.text("l0z");
    m.phiEf = member.text("phi_ef");
    m.braced = member.flag("braced");
    m.c = member.text("c");
    return m;
}

} // namespace

ProjectData readProject(std::string_view json) {
    if (startsWithUtf16Mark(json)) throw ProjectError(std::string(kUtf16Refused));
    JsonValue document;
    try {
        document = parseJson(json);
    } catch (const JsonError& e) {
        throw ProjectError(std::string("not a JSON file: ") + e.what());
    }
    const int version = checkFormatAndVersion(document);

    const Node root(document, "");
    ProjectData p;
    if (version >= 2 && root.has("title")) p.title = root.text("title");
    const Node section = root.member("section", JsonValue::Type::object);
    for (const SectionKey& k : kSectionKeys)
        p.section[k.input] = section.text(k.key);
    const Node diagram = root.member("diagram", JsonValue::Type::object);
    p.stepN = diagram.text("step_N");
    p.stepM = diagram.text("step_M");
    p.section[Input::ned] = diagram.text("NEd");
    p.section[Input::med] = diagram.text("MEd");
    p.language = root.text("language");
    checkLanguage(p.language);
    const Node check = root.member("check", JsonValue::Type::object);
    p.minEccentricity = check.flag("min_eccentricity");
    p.showOnDiagram = check.flag("show_on_diagram");
    if (root.has("view")) {
        const Node view = root.member("view", JsonValue::Type::object);
        p.view.autoGrid = view.flag("auto_grid");
        p.view.skipOverlappingLabels = view.flag("skip_overlapping_labels");
        p.view.comparePrevious = view.flag("compare_previous");
    }
    if (version >= 2 && root.has("member"))
        p.member = readMember(root.member("member", JsonValue::Type::object));
    const std::vector<Node> loads = root.member("loads", JsonValue::Type::array).elements();
    for (std::size_t k = 0; k < loads.size(); ++k) {
        if (version >= 2)
            p.loads.push_back(readLoad(loads[k], "loads[" + std::to_string(k) + "]"));
        else
            p.loads.push_back({loads[k].text("name"), loads[k].text("NEd"), loads[k].text("MEd")});
    }
    return p;
}

std::string writeProject(const ProjectData& p) {
    checkLanguage(p.language);
    JsonValue root;
    root.set("format", std::string(kProjectFormat));
    root.set("version", kProjectVersion);
    if (!p.title.empty()) root.set("title", p.title);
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
    if (const std::optional<ProjectMember>& m = p.member) {
        JsonValue& member = root.set("member", JsonValue::Object{});
        member.set("l0y", m->l0y);
        member.set("l0z", m->l0z);
        member.set("phi_ef", m->phiEf);
        member.set("braced", m->braced);
        member.set("c", m->c);
    }
    JsonValue& loads = root.set("loads", JsonValue::Array{});
    for (const ProjectLoad& load : p.loads) {
        if (isBlankCase(load)) continue;
        JsonValue item;
        item.set("name", load.name);
        item.set("NEd", load.NEd);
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

namespace {

bool blank(const std::string& text) {
    return text.find_first_not_of(" \t") == std::string::npos;
}

} // namespace

bool isBlankCase(const ProjectLoad& c) {
    const bool blankEnds = !c.ends || (blank(c.ends->yTop) && blank(c.ends->yBottom) &&
                                       blank(c.ends->zTop) && blank(c.ends->zBottom));
    return blank(c.name) && blank(c.NEd) && blank(c.MEd) && blankEnds;
}

MemberData readProjectMember(const ProjectMember& texts) {
    auto datum = [](const std::string& text, MemberDatum what, const char* key) {
        try {
            return readMemberDatum(text, what);
        } catch (const EngineError& e) {
            throw MemberDatumError(key, what, text, std::string("member.") + key + " " + e.what());
        }
    };
    auto length = [&](const std::string& text, const char* key) {
        const bool blank = text.find_first_not_of(" \t") == std::string::npos;
        return blank ? 0.0 : datum(text, MemberDatum::length, key);
    };
    MemberData m;
    m.l0y = length(texts.l0y, "l0y");
    m.l0z = length(texts.l0z, "l0z");
    m.phiEf = datum(texts.phiEf, MemberDatum::creepRatio, "phi_ef");
    m.braced = texts.braced;
    m.c = datum(texts.c, MemberDatum::curvatureFactor, "c");
    return m;
}

} // namespace varnela
