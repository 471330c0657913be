// The one project check: how a project's cases read, which rows it skips, what it names, and
// the words of the check.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "check_words.h"
#include "load_table.h"
#include "name_rule.h"
#include "project_check.h"
#include "project_file.h"

namespace varnela::test {
namespace {

TEST(ProjectCheck, ReadsEveryCaseByTheLoadTablesRule) {
    const std::vector<ProjectLoad> typed = {
        {"A", "1500.5", "100"},                                     // 0: a decimal point
        {"B", "9 000", "-1 250,5"},                                 // 1: digit groups
        {"", "", ""},                                               // 2: blank
        {" ", "\t", "  ", ProjectEndMoments{"", " ", "", ""}},      // 3: blank, end moments too
        {"", "800", "40"},                                          // 4: no name: LC3
        {"E", "1e3", "", ProjectEndMoments{"60", "-30", "0", "0"}}, // 5: end moments
        {"X", "x", "1"},                                            // 6: not a number
        {"Y", "1", ""},                                             // 7: an empty field
        {"Z", "1e400", "1"},                                        // 8: beyond the range
        {"", "", "5"},                                              // 9: not blank
    };
    const std::vector<ReadCase> read = readProjectCases(typed);
    ASSERT_EQ(read.size(), 8u);
    const std::vector<std::size_t> rows = {0, 1, 4, 5, 6, 7, 8, 9};
    for (std::size_t k = 0; k < rows.size(); ++k)
        EXPECT_EQ(read[k].row, rows[k]);
    EXPECT_EQ(*read[0].load, (LoadCase{"A", 1500.5, 100}));
    EXPECT_EQ(*read[1].load, (LoadCase{"B", 9000, -1250.5}));
    EXPECT_EQ(*read[2].load, (LoadCase{"LC3", 800, 40}));
    EXPECT_EQ(*read[3].load, (LoadCase{"E", 1000, 0, EndMoments{60, -30, 0, 0}}));
    EXPECT_EQ(read[4].error, "loads[6].NEd: 'x' is not a number (NEd)");
    EXPECT_EQ(read[5].error, "loads[7].MEd: the MEd field is empty");
    EXPECT_EQ(read[6].error, "loads[8].NEd: '1e400' lies beyond the range of numbers (NEd)");
    EXPECT_EQ(read[7].error, "loads[9].NEd: the NEd field is empty");
}

TEST(ProjectCheck, ProjectInputNamesTheFileAndSaveLeavesBlankCasesOut) {
    ProjectData p;
    p.loads = {{"A", "1000", "50"}, {" ", "", ""}, {"B", "1,5,", "1"}};
    EXPECT_THROW(
        {
            try {
                projectInput(p, "p.varnela");
            } catch (const EngineError& e) {
                EXPECT_STREQ(e.what(), "p.varnela: loads[2].NEd: '1,5,' is not a number (NEd)");
                throw;
            }
        },
        EngineError);
    p.loads.pop_back();
    EXPECT_EQ(projectInput(p, "p.varnela").loads.size(), 1u);
    EXPECT_EQ(readProject(writeProject(p)).loads, (std::vector<ProjectLoad>{{"A", "1000", "50"}}));
    p.loads = {{"", " ", ""}};
    EXPECT_THROW(projectInput(p, "p.varnela"), EngineError); // no load cases
    EXPECT_TRUE(projectInput(p, "p.varnela", CasesRequired::no).loads.empty());
}

TEST(ProjectCheck, ChecksAProjectAsTheToolDoes) {
    ProjectData p;
    p.loads = {{"A", "1000", "50"}, {"B", "2000", "300"}, {"", "", ""}, {"C", "-100", "10"}};
    const ProjectCheck c = checkProject(p, "p.varnela");
    ASSERT_EQ(c.rated.cases.size(), 3u);
    EXPECT_TRUE(c.rated.allRated());
    EXPECT_EQ(c.rated.run.cases, 3u);
    EXPECT_EQ(c.rated.run.model.NEdMax, 2000);
    double largest = 0;
    for (const std::optional<LoadRating>& r : c.rated.ratings)
        largest = std::max(largest, r->eta);
    EXPECT_EQ(c.rated.run.governingEta, largest);
    // The section's error names the project's key.
    p.section[Input::fck] = "abc";
    try {
        checkProject(p, "p.varnela");
        ADD_FAILURE();
    } catch (const EngineError& e) {
        EXPECT_EQ(std::string(e.what()).rfind("p.varnela: section.fck: ", 0), 0u) << e.what();
    }
}

// A calculation fault names its cause: the key of the section text or column datum without
// which it goes away, else the case that brings it at its row.
TEST(ProjectCheck, EveryFaultNamesItsCause) {
    struct Case {
        const char* what;
        void (*change)(ProjectData&);
        const char* message;
    };
    const Case cases[] = {
        {"fck", [](ProjectData& p) { p.section[Input::fck] = "1e309"; },
         "p.varnela: section.fck: Floating point overflow"},
        {"A0", [](ProjectData& p) { p.section[Input::a0] = "0"; },
         "p.varnela: section.A0: Layout 1: The origin lies outside the interaction region: the "
         "ratios have no meaning"},
        {"cover", [](ProjectData& p) { p.section[Input::cover] = "0,25"; },
         "p.varnela: section.cover: the cover a must lie between 0 and D/2 (here D/2 = 0,25 m)"},
        {"l0y",
         [](ProjectData& p) {
             p.member = ProjectMember{"1e300", "6", "2"};
         },
         "p.varnela: member.l0y: the effective length 1e300 lies beyond the range of numbers"},
        {"both planes",
         [](ProjectData& p) {
             p.member = ProjectMember{"1,5e200", "1,5e200", "2"};
         },
         "p.varnela: member.l0y: the effective length 1,5e200 lies beyond the range of numbers"},
        {"l0z worked out",
         [](ProjectData& p) {
             p.member = ProjectMember{"", "", "2"};
             p.member->l0zFrom = ProjectLengthInput{"1e300", "pinned", "pinned"};
         },
         "p.varnela: member.l0z_from: the effective length 1e300 lies beyond the range of "
         "numbers"},
        {"phi_ef",
         [](ProjectData& p) {
             p.member = ProjectMember{"5", "", "1e308"};
         },
         "p.varnela: member.phi_ef: the effective creep ratio 1e308 lies beyond the range of "
         "numbers"},
        {"a case",
         [](ProjectData& p) {
             p.member = ProjectMember{"5", "5", "2"};
             p.loads.push_back({"B", "5e-324", "", ProjectEndMoments{"1", "1", "0", "0"}});
         },
         "p.varnela: loads[1] (B): Floating point overflow"},
    };
    for (const Case& c : cases) {
        ProjectData p;
        p.loads = {{"A", "500", "50"}};
        c.change(p);
        try {
            checkProject(p, "p.varnela");
            ADD_FAILURE() << c.what;
        } catch (const EngineError& e) {
            EXPECT_EQ(std::string(e.what()), c.message) << c.what;
        }
    }
}

// The column data worked out from the project's texts: l0 by 5.8.3.2(3) at once, φef of
// Annex B for the section rated (h0 = D/2), every datum that does not read named by its key.
TEST(ProjectCheck, ColumnDataWorkedOutFromTheProjectsInputs) {
    ProjectMember m{"",
                    "",
                    "",
                    true,
                    "10",
                    "stiffness",
                    ProjectLengthInput{"6", "pinned", "pinned"},
                    {},
                    ProjectCreepInput{"50", "28", "N", "", "0,5"}};
    const CheckOptions options = projectOptions(m, true, {});
    EXPECT_EQ(options.member.l0y, 6); // braced, pinned at both ends: l0 = l
    EXPECT_EQ(options.member.method, SecondOrderMethod::stiffness);
    EXPECT_TRUE(std::isnan(options.member.phiEf)); // until the section is known
    EXPECT_TRUE(options.memberMoments);
    EXPECT_TRUE(options.memberInputs.methodGiven);

    // Rated, φef is that of the section: a larger column dries more slowly.
    ProjectData p;
    p.member = m;
    p.member->method = "";
    p.loads = {{"A", "1000", "50"}};
    double phiEf[2];
    for (int k = 0; k < 2; ++k) {
        p.section[Input::diameter] = k ? "0,6" : "0,5";
        const CheckRun& run = checkProject(p, "p.varnela").rated.run;
        phiEf[k] = run.options.member.phiEf;
        const CreepCoefficient b = creepCoefficient({50, 28, CementClass::N}, 35000, k ? 0.6 : 0.5);
        EXPECT_EQ(phiEf[k], b.phi * 0.5);
        EXPECT_EQ(run.member->phiEf, phiEf[k]); // the cases were rated with it
    }
    EXPECT_LT(phiEf[1], phiEf[0]);

    struct Case {
        ProjectMember member;
        std::string key, message;
    };
    const Case cases[] = {
        {{"", "", "2", true, "10", "secant"},
         "method",
         "member.method must be curvature or stiffness, not 'secant'"},
        {{"", "", "2", true, "10", "", ProjectLengthInput{"6", "-1", "1"}},
         "l0y_from.k1",
         "member.l0y_from.k1 must be 0 or more, or pinned, not '-1'"},
        {{"", "", "2", false, "10", "", {}, ProjectLengthInput{"6", "pinned", "pinned"}},
         "l0z_from",
         "member.l0z_from: An unbraced member pinned at both ends is a mechanism: it has no "
         "effective length (EN 1992-1-1 5.8.3.2(3))"},
        {{"", "", "", true, "10", "", {}, {}, ProjectCreepInput{"101", "28", "N", "", ""}},
         "phi_ef_from.RH",
         "member.phi_ef_from.RH must be a number from 20 to 100 [%], not '101'"},
        {{"", "", "", true, "10", "", {}, {}, ProjectCreepInput{"50", "0", "N", "", ""}},
         "phi_ef_from.t0",
         "member.phi_ef_from.t0 must be more than 0 [days], not '0'"},
        {{"", "", "", true, "10", "", {}, {}, ProjectCreepInput{"50", "28", "X", "", ""}},
         "phi_ef_from.cement",
         "member.phi_ef_from.cement must be S, N or R, not 'X'"},
        {{"", "", "", true, "10", "", {}, {}, ProjectCreepInput{"", "", "", "2", "-1"}},
         "phi_ef_from.mqp_ratio",
         "member.phi_ef_from.mqp_ratio must be 0 or more, not '-1'"},
    };
    for (const Case& c : cases) {
        try {
            projectOptions(c.member, true, {});
            ADD_FAILURE() << c.message;
        } catch (const MemberDatumError& e) {
            EXPECT_EQ(e.key(), c.key);
            EXPECT_EQ(e.what(), c.message);
        }
    }
    // The window names an input by its datum's field.
    EXPECT_EQ(
        memberDatumErrorText("l0y_from.k1", MemberDatum::flexibility, "-1", TOznacz_Jezyk::en),
        "k1 (l0,y): must be 0 or more, or pinned, not '-1'");
    EXPECT_EQ(
        memberDatumErrorText("phi_ef_from.RH", MemberDatum::humidity, "101", TOznacz_Jezyk::pl),
        "RH (φef): musi być liczbą od 20 do 100 [%], nie '101'");
}

TEST(CheckWords, OneNamePerLanguageAndEveryPlaceholderFilled) {
    EXPECT_EQ(keyPointName(0, TOznacz_Jezyk::pl), "ściskanie osiowe");
    EXPECT_EQ(keyPointName(2, TOznacz_Jezyk::pl), "punkt równowagi");
    EXPECT_EQ(keyPointName(4, TOznacz_Jezyk::en), "pure tension");
    EXPECT_EQ(sayWith(Word::sectionFails, TOznacz_Jezyk::en, {"2", "3"}),
              "The section fails: 2 of 3 cases fail");
    EXPECT_EQ(memberDatumErrorText("phi_ef", MemberDatum::creepRatio, "-1", TOznacz_Jezyk::pl),
              "φef: musi wynosić 0 lub więcej, nie '-1'");
    // A datum beyond the range of numbers is refused like any other that does not read.
    ProjectMember member;
    member.phiEf = "1e5000";
    EXPECT_THROW(readProjectMember(member), MemberDatumError);
    LoadRating axial;
    axial.layout[0].MRd = 1.0;
    EXPECT_EQ(verdictWord(axial, TOznacz_Jezyk::en),
              "fails: NEd outside the axial capacity of the section");
}

// One rule for names in every reader: control and bidirectional characters are refused with
// their code, and a name of more than 1000 characters (not bytes) with the limit, in a load
// table (with its line) and in a project (with its key).
TEST(NameRule, ControlAndBidirectionalCharactersAreRefusedEverywhere) {
    const struct {
        std::string name;
        std::optional<std::string> fault;
    } cases[] = {
        {"LC 1\tż", std::nullopt},
        {"Słup \"A\" – ε", std::nullopt},
        {"\x1b[2J", "a control character (\\x1b)"},
        {"del\x7f", "a control character (\\x7f)"},
        {"next\xC2\x85line", "a control character (U+0085)"},
        {"abc\xE2\x80\xAE", "a bidirectional control (U+202E)"},
        {"\xE2\x81\xA6x", "a bidirectional control (U+2066)"},
        {"\xE2\x80\x94 dash", std::nullopt}, // U+2014 is text
        {std::string(998, 'n') + "żł", std::nullopt},
        {std::string(1001, 'n'), "more than 1000 characters"},
        {std::string(1000, 'n') + "\x1b", "more than 1000 characters"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(forbiddenInName(c.name), c.fault);
        if (!c.fault) continue;
        try {
            readLoadTable("A;1;1\n\"" + c.name + "\";1000;50\n");
            ADD_FAILURE();
        } catch (const LoadTableError& e) {
            EXPECT_EQ(e.line(), 2u);
            EXPECT_EQ(std::string(e.what()), "the name holds " + *c.fault);
        }
        const std::vector<ReadCase> read = readProjectCases({{c.name, "1000", "50"}});
        EXPECT_EQ(read[0].error, "loads[0].name holds " + *c.fault);
        // The window's words for the row.
        EXPECT_EQ(caseFaultText(read[0], TOznacz_Jezyk::en), c.fault->starts_with("more")
                                                                 ? "name: more than 1000 characters"
                                                                 : "name: a character not allowed");
    }
}

} // namespace
} // namespace varnela::test
