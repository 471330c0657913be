// Project files: the exact shape written, round trips of awkward texts, and every kind of
// broken file refused with a message naming what is wrong. The JSON reader and writer below it.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "error_message.h"
#include "json.h"
#include "project_file.h"

namespace varnela {
namespace {

// The example project, as version 1 wrote it.
const char* const kExample = R"({
  "format": "varnela-project",
  "version": 1,
  "section": {
    "diameter": "0,5",
    "cover": "0,05",
    "gamma_C": "1,4",
    "fck": "35",
    "fyd": "435",
    "Es": "200",
    "A0": "2,02",
    "bars": "4"
  },
  "diagram": {
    "step_N": "1000",
    "step_M": "100",
    "NEd": "0",
    "MEd": "0"
  },
  "language": "pl",
  "check": {
    "min_eccentricity": true,
    "show_on_diagram": false
  },
  "loads": [
    {
      "name": "LC1",
      "NEd": "1000",
      "MEd": "100"
    }
  ]
}
)";

// The example as written now: version 2, and the diagram's view options follow the check
// options.
const std::string kWritten = [] {
    // The order of definition matters: this text is built from kExample at start-up, and kVersion2
    // further down is built from this one, so it must stay below the first and above the second.
    std::string text = kExample;
    // The count 12 is the length of "version": 1 with its quotes, so just the digit changes. The
    // count has to follow the pattern if that is ever edited.
    text.replace(text.find("\"version\": 1"), 12, "\"version\": 2");
    // The two leading spaces belong to the pattern: the view block then goes in before the
    // indentation of the loads line, and its own closing newline leaves that line as it was.
    const std::string loads = "  \"loads\": [";
    text.insert(text.find(loads), "  \"view\": {\n"
                                  "    \"auto_grid\": false,\n"
                                  "    \"skip_overlapping_labels\": false,\n"
                                  "    \"compare_previous\": false\n"
                                  "  },\n");
    return text;
}();

// The comparison is byte for byte, so key order, indentation and the last newline all count. Only
// the load is set here, which means a default ProjectData must already hold the example's section,
// diagram, language and check values.
TEST(ProjectFile, WritesTheDocumentedShapeInKeyOrder) {
    ProjectData p;
    p.loads.push_back({"LC1", "1000", "100"});
    EXPECT_EQ(writeProject(p), kWritten);
    EXPECT_EQ(readProject(kWritten), p);
    // A file written before the view options has none: they are all off.
    EXPECT_EQ(readProject(kExample), p);
}

TEST(ProjectFile, EachViewOptionReadsBackUnderItsOwnKey) {
    // One option is on in each round. With two on together, a reader that mixed up their keys
    // could still give back an equal view.
    const DiagramView views[] = {{true, false, false}, {false, true, false}, {false, false, true}};
    for (const DiagramView& view : views) {
        ProjectData p;
        p.view = view;
        const std::string written = writeProject(p);
        EXPECT_EQ(readProject(written).view, view) << written;
    }
}

TEST(ProjectFile, RoundTripKeepsEveryTextAsTyped) {
    ProjectData p;
    p.section[Input::diameter] = " 0,60 ";
    p.section[Input::cover] = "abc"; // not a number: kept, the calculation reports it
    p.section[Input::fck] = "";
    p.section[Input::ned] = "-1,5E3";
    // As a number this would underflow to zero. The project keeps the typed text, so nothing is
    // lost on the way through the file.
    p.section[Input::med] = "1e-400";
    p.stepN = "2000";
    p.stepM = "50,5";
    // Language and both check options are set away from their defaults (pl, true, false). A key
    // left out by the writer or ignored by the reader would then make the final comparison fail.
    p.language = "en";
    p.minEccentricity = false;
    p.showOnDiagram = true;
    // The last two flags stand for end_moments and derivations. The default project writes neither
    // key, as kWritten shows; switched on, they appear as true and "all", which is checked below.
    p.view = {true, true, true, true, true};
    // These names hold what JSON has to escape (quote, tab, backslash, newline, a control byte)
    // and characters of two to four bytes in UTF-8. A control byte in a load's name passes the
    // file reader; the name rule for loads is applied later, by readProjectCases.
    p.loads = {{"Słup \"A\"\t\\ ε", "1250,5", "-80"},
               {"", "", ""},
               {"line\nbreak\x01", "1", "2"},
               {"🏗", "0", "0"}};
    const std::string written = writeProject(p);
    ProjectData read = readProject(written);
    // A blank case is a row being typed: not written, the others kept as typed.
    EXPECT_EQ(read.loads.size(), 3u);
    // Four loads were given and three came back. Putting the blank one back at its old index 1
    // lets a single comparison cover the other loads, their order and the rest of the project.
    read.loads.insert(read.loads.begin() + 1, ProjectLoad{"", "", ""});
    EXPECT_EQ(read, p);
    // Reading and writing again must give the same bytes: saving a file that was just opened does
    // not change it.
    EXPECT_EQ(writeProject(readProject(written)), written);
    EXPECT_NE(written.find("Słup \\\"A\\\"\\t\\\\ ε"), std::string::npos) << written;
    EXPECT_NE(written.find("line\\nbreak\\u0001"), std::string::npos) << written;
    EXPECT_NE(written.find("\"end_moments\": true"), std::string::npos) << written;
    EXPECT_NE(written.find("\"derivations\": \"all\""), std::string::npos) << written;

    // A project without loads is valid as a file and keeps an empty array, so the loads key is
    // still there. Whether a calculation needs at least one case is decided by projectInput.
    p.loads.clear();
    EXPECT_NE(writeProject(p).find("\"loads\": []"), std::string::npos);
    EXPECT_EQ(readProject(writeProject(p)), p);
}

TEST(ProjectFile, AcceptsUnknownKeysAndAnyKeyOrder) {
    // Unknown keys stand at every level: the top, a load, check, view, diagram and section. The
    // file also says version 1 and yet has a view, which is accepted, while a title or member in a
    // version 1 file is refused.
    const char* text = R"({"loads": [{"MEd": "1", "NEd": "2", "name": "a", "colour": "red"}],
        "future": {"x": [1, 2]}, "version": 1, "format": "varnela-project",
        "check": {"show_on_diagram": true, "min_eccentricity": false, "new_option": 3},
        "language": "en",
        "view": {"compare_previous": true, "labels_at": "edge", "auto_grid": true,
                 "skip_overlapping_labels": false},
        "diagram": {"step_N": "500", "step_M": "20", "NEd": "7", "MEd": "8", "auto": true},
        "section": {"diameter": "1", "cover": "2", "gamma_C": "3", "fck": "4", "fyd": "5",
                    "Es": "6", "A0": "7", "bars": "8", "shape": "circle"}})";
    const ProjectData p = readProject(text);
    EXPECT_EQ(p.section[Input::diameter], "1");
    EXPECT_EQ(p.section[Input::bars], "8");
    // NEd and MEd stand under "diagram" in the file but are kept among the section's inputs in
    // memory, so both reader and writer have to cross between the two groups.
    EXPECT_EQ(p.section[Input::ned], "7");
    EXPECT_EQ(p.section[Input::med], "8");
    EXPECT_EQ(p.stepN, "500");
    EXPECT_TRUE(p.showOnDiagram);
    EXPECT_FALSE(p.minEccentricity);
    EXPECT_EQ(p.view, (DiagramView{true, false, true}));
    ASSERT_EQ(p.loads.size(), 1u);
    // ProjectLoad takes name, NEd, MEd in that order, while the file gives MEd "1" first and NEd
    // "2" second. The expected "2", "1" shows that fields are found by key and not by position.
    EXPECT_EQ(p.loads[0], (ProjectLoad{"a", "2", "1"}));
}

// Changes the first occurrence only. When the pattern is not found it records a test failure and
// returns the text unchanged, so a case whose pattern no longer fits the written format is
// reported.
std::string replaced(std::string text, const std::string& from, const std::string& to) {
    const std::size_t at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    if (at != std::string::npos) text.replace(at, from.size(), to);
    return text;
}

// The name only labels a failure. The message is the complete text of the error, compared in full,
// so a change of wording in the reader has to be made here too.
struct BrokenCase {
    const char* name;
    std::string text;
    std::string message;
};

TEST(ProjectFile, BrokenFilesAreRefusedWithAClearMessage) {
    const std::string ok = kExample;
    const std::string withView = kWritten;
    const BrokenCase cases[] = {
        {"empty file", "", "not a JSON file: line 1, column 1: unexpected end of the text"},
        {"results file", "   0,000;    0,000;\r\n",
         "not a JSON file: line 1, column 5: unexpected text after the value"},
        {"cut short", ok.substr(0, 120),
         "not a JSON file: line 7, column 13: "
         "the text ends inside a string"},
        {"trailing comma", replaced(ok, "\"bars\": \"4\"", "\"bars\": \"4\","),
         "not a JSON file: line 13, column 3: expected a member name in double quotes"},
        {"saved as UTF-16", std::string("\xFF\xFE{\0") + "\"\0",
         "UTF-16 is not read; save as UTF-8"},
        {"other JSON", R"({"name": "x"})", "not a Varnela project"},
        {"other format", replaced(ok, "varnela-project", "varnela-loads"), "not a Varnela project"},
        {"array", "[1, 2]", "not a Varnela project"},
        {"newer version", replaced(ok, "\"version\": 1", "\"version\": 5"),
         "made by a newer version of the program (project version 5)"},
        {"version zero", replaced(ok, "\"version\": 1", "\"version\": 0"),
         "version must be a whole number from 1"},
        {"version missing", replaced(ok, "\"version\": 1,", ""), "version missing"},
        {"version text", replaced(ok, "\"version\": 1", "\"version\": \"1\""),
         "version must be a number"},
        {"section missing", replaced(replaced(ok, "\"section\"", "\"sections\""), "", ""),
         "section missing"},
        {"fck missing", replaced(ok, "\"fck\": \"35\",", ""), "section.fck missing"},
        {"fck a number", replaced(ok, "\"fck\": \"35\"", "\"fck\": 35"),
         "section.fck must be a string"},
        {"diagram step missing", replaced(ok, "\"step_M\": \"100\",", ""),
         "diagram.step_M missing"},
        {"language other", replaced(ok, "\"language\": \"pl\"", "\"language\": \"de\""),
         "language must be \"pl\" or \"en\", not \"de\""},
        {"option a text", replaced(ok, "\"show_on_diagram\": false", "\"show_on_diagram\": \"no\""),
         "check.show_on_diagram must be a boolean"},
        {"view not an object", replaced(ok, "\"loads\":", "\"view\": true, \"loads\":"),
         "view must be an object"},
        {"view null", replaced(ok, "\"loads\":", "\"view\": null, \"loads\":"),
         "view must be an object"},
        {"view option a text", replaced(withView, "\"auto_grid\": false", "\"auto_grid\": \"on\""),
         "view.auto_grid must be a boolean"},
        {"view option a number",
         replaced(withView, "\"compare_previous\": false", "\"compare_previous\": 1"),
         "view.compare_previous must be a boolean"},
        {"view derivations unknown",
         replaced(withView, "\"compare_previous\": false",
                  "\"compare_previous\": false, \"derivations\": \"some\""),
         "view.derivations must be \"all\" or \"failing\""},
        {"view option missing", replaced(withView, "\"skip_overlapping_labels\": false,", ""),
         "view.skip_overlapping_labels missing"},
        {"loads an object", replaced(ok, "\"loads\": [", "\"loads\": {\"a\": ["),
         "not a JSON file: line 33, column 1: expected ',' or '}' in an object"},
        {"loads not an array", replaced(ok, "\"loads\": [", "\"loads\": 1, \"x\": ["),
         "loads must be an array"},
        {"load not an object", replaced(ok, "\"loads\": [", "\"loads\": [3, "),
         "loads[0] must be an object"},
        {"load field missing", replaced(ok, "\"MEd\": \"100\"", "\"M\": \"100\""),
         "loads[0].MEd missing"},
        {"repeated key", replaced(ok, "\"fck\": \"35\"", "\"fck\": \"35\", \"fck\": \"40\""),
         "not a JSON file: line 8, column 18: the member \"fck\" appears twice"},
    };
    for (const BrokenCase& c : cases) {
        SCOPED_TRACE(c.name);
        // A file that is read without complaint gives "(no error)" here, which matches none of the
        // messages above, so wrongly accepting a file fails the case as well.
        EXPECT_EQ(test::messageOf<ProjectError>([&] { readProject(c.text); }), c.message);
    }
}

// Version 2: the title, the column data and loads with end moments in two planes.
const std::string kVersion2 = replaced(kWritten, "\"loads\": [", R"("member": {
    "l0y": "6,5",
    "l0z": "",
    "phi_ef": "2",
    "braced": false,
    "c": "9"
  },
  "loads": [
    {
      "name": "LC2",
      "NEd": "900",
      "My_top": "40",
      "My_bottom": "-20",
      "Mz_top": "0",
      "Mz_bottom": "10,5"
    },)");

TEST(ProjectFile, VersionTwoKeepsTitleColumnDataAndEndMoments) {
    ProjectData p;
    p.title = "Słup S1, oś A";
    p.member = ProjectMember{"6,5", "", "2", false, "9"};
    // A load has either MEd or end moments. With end moments its MEd text stays empty and the MEd
    // key is not written, as the LC2 entry of kVersion2 shows.
    p.loads = {{"LC2", "900", "", ProjectEndMoments{"40", "-20", "0", "10,5"}},
               {"LC1", "1000", "100"}};
    const std::string written = writeProject(p);
    EXPECT_EQ(written,
              replaced(kVersion2, "{\n  \"format\": \"varnela-project\",\n  \"version\": 2,",
                       "{\n  \"format\": \"varnela-project\",\n  \"version\": 2,\n"
                       "  \"title\": \"Słup S1, oś A\","));
    EXPECT_EQ(readProject(written), p);
    // The texts become numbers only in this step: "6,5" reads as 6.5 and the empty l0z as 0. The
    // file itself keeps them as typed.
    EXPECT_EQ(readProjectMember(*p.member), (MemberData{6.5, 0, 2, false, 9}));

    // Version 1 knew none of these keys: a file of version 1 that holds one was made by a newer
    // program, which read without it would lose what it asks for.
    const std::string older = replaced(written, "\"version\": 2", "\"version\": 1");
    // Both title and member are too new for version 1, and the title is the one named. The next
    // check therefore removes the title first, so that the refusal of member can be seen.
    EXPECT_EQ(test::messageOf<ProjectError>([&] { readProject(older); }),
              "made by a newer version of the program (title needs project version 2, the file "
              "says 1)");
    EXPECT_EQ(test::messageOf<ProjectError>(
                  [&] { readProject(replaced(older, "\"title\": \"Słup S1, oś A\",", "")); }),
              "made by a newer version of the program (member needs project version 2, the file "
              "says 1)");
}

// The office's title block: written only when a text is given, under the title, read back
// as typed; a block of some keys reads the others empty; no new version for texts no rating
// reads.
TEST(ProjectFile, TitleBlockOnlyWhenGiven) {
    ProjectData p;
    EXPECT_EQ(writeProject(p).find("title_block"), std::string::npos);
    p.title = "Słup S1";
    // One text that is given brings out the whole block: checked_by is empty here and is still
    // written, as an empty string.
    p.titleBlock = {"2026/117", "S1, oś A", "A. Nowak", "", "B", "2026-12-18"};
    const std::string written = writeProject(p);
    EXPECT_NE(written.find("  \"title\": \"Słup S1\",\n  \"title_block\": {\n    \"job\": "
                           "\"2026/117\",\n    \"element\": \"S1, oś A\",\n    \"designed_by\": "
                           "\"A. Nowak\",\n    \"checked_by\": \"\",\n    \"revision\": \"B\",\n"
                           "    \"date\": \"2026-12-18\"\n  },"),
              std::string::npos)
        << written;
    EXPECT_EQ(projectVersionOf(p), 2);
    EXPECT_EQ(readProject(written), p);
    // A missing key in this block reads as empty, unlike a missing key of section or view, which
    // is refused. A value of the wrong type is refused here too, as the last check shows.
    const ProjectData some = readProject(replaced(written, "\"job\": \"2026/117\",", ""));
    EXPECT_EQ(some.titleBlock.job, "");
    EXPECT_EQ(some.titleBlock.revision, "B");
    EXPECT_THROW(readProject(replaced(written, "\"revision\": \"B\"", "\"revision\": 2")),
                 ProjectError);
}

// The title and every text of the title block by the names' rule, the key named: no control
// that would turn a page's line around, and at most 1000 characters (not bytes: "ż" is two).
TEST(ProjectFile, ShownTextsKeepTheNameRule) {
    std::string longest;
    // "ż" takes two bytes, so this text has 1000 characters in 2000 bytes. It must be read, and
    // one more character must be refused; a limit counted in bytes would fail the first of these.
    for (int k = 0; k < 1000; ++k)
        longest += "ż";
    const struct {
        std::string text;
        std::string fault; // empty: read as it is
    } texts[] = {
        {"J-001\u202e", "holds a bidirectional control (U+202E)"},
        {"\u2066C12", "holds a bidirectional control (U+2066)"},
        {"a\x1b[2Jb", "holds a control character (\\x1b)"},
        {"a\u0085b", "holds a control character (U+0085)"},
        {longest, ""},
        {longest + "x", "holds more than 1000 characters"},
        {"Słup\tS1 – ε", ""},
    };
    for (const auto& t : texts) {
        // Only the first 20 bytes go into the trace, which keeps the long texts out of a failure
        // report. For them that is ten whole "ż", so no character is cut in half.
        SCOPED_TRACE(t.text.substr(0, 20));
        // The rule is applied on reading: writeProject has to accept even a forbidden text, and
        // readProject then refuses it with the key in front, as in "title holds more than 1000
        // characters".
        auto check = [&](const std::string& key, ProjectData p) {
            const std::string written = writeProject(p);
            if (t.fault.empty())
                EXPECT_EQ(readProject(written), p);
            else
                EXPECT_EQ(test::messageOf<ProjectError>([&] { readProject(written); }),
                          key + " " + t.fault);
        };
        ProjectData p;
        p.title = t.text;
        check("title", p);
        // Each text of the block is tried alone in a fresh project, so the key in the message can
        // only come from that text. A key added to kTitleBlockKeys is tested without a change
        // here.
        for (const TitleBlockKey& k : kTitleBlockKeys) {
            ProjectData q;
            q.titleBlock.*k.text = t.text;
            check("title_block." + std::string(k.key), q);
        }
    }
    // A text echoed in a message shows its controls.
    EXPECT_EQ(test::messageOf<ProjectError>([] {
                  // The file holds the six characters of the escape, which the reader decodes into
                  // the real control character. The message must turn it back into its visible
                  // form, or it would reorder the line in which it is shown.
                  readProject(
                      replaced(kWritten, "\"language\": \"pl\"", "\"language\": \"p\\u202el\""));
              }),
              "language must be \"pl\" or \"en\", not \"p\\u202el\"");
}

TEST(ProjectFile, VersionTwoRefusesAmbiguousOrBrokenColumnData) {
    // Where a value is swapped for one of another type, an unknown key such as "m" takes over the
    // old body. The text stays valid JSON, so the fault is found by the project reader and not by
    // the parser.
    const BrokenCase cases[] = {
        {"MEd and end moments", replaced(kVersion2, "\"My_top\"", "\"MEd\": \"1\", \"My_top\""),
         "loads[0] gives both MEd and end moments"},
        {"an end moment missing", replaced(kVersion2, "\"Mz_bottom\": \"10,5\"", "\"x\": 1"),
         "loads[0].Mz_bottom missing"},
        {"braced a text", replaced(kVersion2, "\"braced\": false", "\"braced\": \"no\""),
         "member.braced must be a boolean"},
        {"member not an object", replaced(kVersion2, "\"member\": {", "\"member\": [], \"m\": {"),
         "member must be an object"},
        {"title a number", replaced(kVersion2, "\"version\": 2,", "\"version\": 2, \"title\": 1,"),
         "title must be a string"},
    };
    for (const BrokenCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(test::messageOf<ProjectError>([&] { readProject(c.text); }), c.message);
    }
}

TEST(ProjectFile, ColumnDataTextsReadByTheOptionsRule) {
    struct Case {
        ProjectMember texts;
        std::string message;
    };
    // A blank length and a length of 0 are both accepted, but a blank creep ratio is refused. The
    // passing rows use 8 and 10 for c, the two ends of its range, and mix decimal point, decimal
    // comma and a digit group.
    const Case cases[] = {
        {{" ", "0", "0", true, "8"}, "(no error)"},
        {{"6.5", "1 200", "1,5", true, "10"}, "(no error)"},
        {{"-1", "", "2", true, "10"}, "member.l0y must be a length of 0 or more [m], not '-1'"},
        {{"", "x", "2", true, "10"}, "member.l0z must be a length of 0 or more [m], not 'x'"},
        {{"", "", "", true, "10"}, "member.phi_ef must be 0 or more, not ''"},
        {{"", "", "2", true, "11"}, "member.c must be a number from 8 to 10, not '11'"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.texts.l0y + "|" + c.texts.l0z + "|" + c.texts.c);
        EXPECT_EQ(test::messageOf<ProjectError>([&] { readProjectMember(c.texts); }), c.message);
    }
    EXPECT_EQ(readProjectMember({"6.5", "1 200", "1,5", true, "10"}),
              (MemberData{6.5, 1200, 1.5, true, 10}));
}

// Version 3: the method and what l0 and φef are worked out from, as typed. A file is written as
// version 3 only when a program reading version 2 would rate it otherwise.
TEST(ProjectFile, VersionThreeOnlyWhereVersionTwoWouldBeMisread) {
    ProjectData p;
    p.member = ProjectMember{"6,5", "", "2", true, "10"};
    // Naming this method explicitly does not raise the version, since a reader of version 2 rates
    // the column the same way. Only the other method or worked-out inputs need version 3.
    p.member->method = "curvature"; // the previous program's method: version 2
    std::string written = writeProject(p);
    EXPECT_NE(written.find("\"version\": 2,"), std::string::npos);
    EXPECT_NE(written.find("\"c\": \"10\",\n    \"method\": \"curvature\"\n"), std::string::npos)
        << written;
    EXPECT_EQ(readProject(written), p);

    const ProjectLengthInput length{"7", "0,05", "pinned"};
    // The creep texts are RH, t0, cement, phi_inf and mqp_ratio in that order. The first three or
    // phi_inf give the coefficient, not both; the ratio may go with either.
    const ProjectCreepInput annexB{"50", "28", "N", "", "0,7"}, typed{"", "", "", "2,4", ""};
    const std::pair<const char*, ProjectMember> newer[] = {
        {"stiffness", {"6,5", "", "2", true, "10", "stiffness"}},
        {"l0,y worked out", {"", "", "2", true, "10", "", length}},
        {"l0,z worked out", {"", "", "2", true, "10", "", {}, length}},
        {"phi_ef by Annex B", {"", "", "", true, "10", "", {}, {}, annexB}},
        {"phi(inf,t0) typed", {"", "", "", true, "10", "", {}, {}, typed}},
    };
    for (const auto& [what, member] : newer) {
        SCOPED_TRACE(what);
        p.member = member;
        written = writeProject(p);
        EXPECT_NE(written.find("\"version\": 3,"), std::string::npos);
        EXPECT_EQ(readProject(written), p);
    }
    // This looks at the text left by the last round of the loop, so the typed phi_inf entry must
    // stay last in the list. It shows that empty creep inputs are left out of the file.
    EXPECT_NE(written.find("\"phi_ef_from\": {\n      \"phi_inf\": \"2,4\"\n    }"),
              std::string::npos)
        << written;
}

TEST(ProjectFile, VersionThreeRefusesBrokenInputs) {
    ProjectData p;
    p.member = ProjectMember{"",
                             "",
                             "",
                             true,
                             "10",
                             "stiffness",
                             ProjectLengthInput{"7", "0,05", "pinned"},
                             {},
                             ProjectCreepInput{"50", "28", "N", "", "0,7"}};
    // The broken cases start from what the writer gives, so their patterns follow its spacing and
    // key order. RH, t0 and cement belong together: one of them missing is an error, as is phi_inf
    // beside them.
    const std::string ok = writeProject(p);
    const BrokenCase cases[] = {
        {"k2 missing", replaced(ok, "\"k2\": \"pinned\"", "\"k\": \"pinned\""),
         "member.l0y_from.k2 missing"},
        {"inputs not an object", replaced(ok, "\"l0y_from\": {", "\"l0y_from\": 1, \"x\": {"),
         "member.l0y_from must be an object"},
        {"cement missing", replaced(ok, "\"cement\": \"N\",", ""),
         "member.phi_ef_from.cement missing"},
        {"phi(inf,t0) typed and by Annex B",
         replaced(ok, "\"RH\": \"50\"", "\"phi_inf\": \"2\", \"RH\": \"50\""),
         "member.phi_ef_from gives both phi_inf and RH, t0, cement"},
        {"method a boolean", replaced(ok, "\"method\": \"stiffness\"", "\"method\": true"),
         "member.method must be a string"},
    };
    for (const BrokenCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(test::messageOf<ProjectError>([&] { readProject(c.text); }), c.message);
    }
}

TEST(ProjectFile, WritingRefusesAnUnknownLanguage) {
    ProjectData p;
    // The reader refuses this language as well, so the writer stops before it makes a file that
    // could not be opened again.
    p.language = "de";
    EXPECT_THROW(writeProject(p), ProjectError);
}

// --- The JSON layer ------------------------------------------------------------------------

TEST(Json, NumbersReadBackToTheSameDouble) {
    const double values[] = {0.1,
                             -1250.5,
                             1e-300,
                             5e-324,
                             std::numeric_limits<double>::max(),
                             1.0 / 3,
                             123456789012345678.0,
                             -0.0};
    // The values include the smallest and largest positive doubles and some with no exact decimal
    // form of few digits. Equality treats 0.0 and -0.0 as the same, so the lost sign of the last
    // value does not show here.
    for (const double d : values) {
        const std::string text = writeJson(JsonValue(d));
        EXPECT_EQ(parseJson(text).asNumber(), d) << text;
    }
    EXPECT_EQ(writeJson(JsonValue(0.1)), "0.1\n");
    // Writing drops the sign of zero, while reading keeps it, as the last check of this test
    // shows. NaN has no form in JSON and is refused.
    EXPECT_EQ(writeJson(JsonValue(-0.0)), "0\n");
    EXPECT_THROW(writeJson(JsonValue(std::nan(""))), EngineError);
    // A number too small for a double becomes zero, but one too large is an error: 1e999 is among
    // the broken texts below.
    EXPECT_EQ(parseJson("1e-400").asNumber(), 0.0);
    EXPECT_TRUE(std::signbit(parseJson("-1e-400").asNumber()));
}

TEST(Json, StringsDecodeEscapesAndSurrogatePairs) {
    // The raw string leaves the escapes for the parser to decode. The last two form one character:
    // 0x10000 + 0x3C * 0x400 + 0x3D7 = U+1F3D7.
    EXPECT_EQ(parseJson(R"("a\"\\\/\b\f\n\r\t\u0041\u00e9\u20ac\ud83c\udfd7")").asString(),
              "a\"\\/\b\f\n\r\tAé€🏗");
    EXPECT_EQ(parseJson("\xEF\xBB\xBF\"x\"").asString(), "x"); // byte-order mark skipped
}

struct BadJson {
    const char* text;
    const char* message;
};

TEST(Json, BrokenTextsNameTheirLineAndColumn) {
    const BadJson cases[] = {
        {"{\n  \"a\": tru\n}", "line 2, column 8: unexpected word"},
        {"[1,\n 2,\n ]", "line 3, column 2: unexpected character ']'"},
        {"01", "line 1, column 2: unexpected text after the value"},
        {"1.", "line 1, column 3: expected a digit after the decimal point"},
        {"-", "line 1, column 2: expected a digit"},
        {"1e999", "line 1, column 1: the number lies beyond the range of numbers"},
        {"\"a\nb\"", "line 1, column 3: a control character inside a string"},
        {"\"\\x\"", "line 1, column 3: an unknown escape in a string"},
        {"\"\\ud800\"", "line 1, column 8: a high surrogate without its pair"},
        {"\"\\udc00\"", "line 1, column 8: a lone low surrogate"},
        {"\"\xC3\x28\"", "line 1, column 2: text that is not UTF-8"},
        {"\"\xED\xA0\x80\"", "line 1, column 2: text that is not UTF-8"},
        {"{\"a\" 1}", "line 1, column 6: expected ':' after a member name"},
        {"{1: 2}", "line 1, column 2: expected a member name in double quotes"},
        {"NaN", "line 1, column 1: unexpected character 'N'"},
    };
    for (const BadJson& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(test::messageOf<JsonError>([&] { parseJson(c.text); }), c.message);
    }
    // Nesting has a depth limit somewhere from 200 to 299 levels. The brackets here are balanced,
    // so depth is the only reason for the refusal.
    EXPECT_THROW(parseJson(std::string(300, '[') + std::string(300, ']')), JsonError);
    EXPECT_NO_THROW(parseJson(std::string(200, '[') + std::string(200, ']')));
}

} // namespace
} // namespace varnela
