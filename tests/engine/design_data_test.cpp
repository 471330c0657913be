// Design data in code terms against hand values, and the detailing checks at their bounds.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <tuple>

#include "design_data.h"
#include "design_search.h"
#include "design_text.h"
#include "design_texts.h"
#include "detailing.h"
#include "engine_error.h"
#include "number_format.h"
#include "project_file.h"

namespace varnela::test {
namespace {

// The model's texts of a column's design data, as a hand calculation gives them.
TEST(DesignData, GivesTheModelsNumbersAsTheHandDoes) {
    // Bars, links and cnom go in as mm; the results are the model's texts, with a decimal comma.
    // The cover is a = cnom + link + bar/2 in metres: 35 + 8 + 10 = 53 mm gives 0,053, and 40 + 10
    // + 16 = 66 mm gives 0,066.
    struct Case {
        const char* what;
        const char* concrete;
        NationalAnnex annex;
        double bar, link, cnom;
        const char *gammaC, *fyd, *a0, *cover;
    };
    // gamma_C carries αcc as well, so the UK row is 1,5/0,85 = 1,76471. A0 is the area of one bar
    // in cm², π·20²/400 = 3,14159. No row touches the steel, so fyd stays at 500/1,15 = 434,783.
    const Case cases[] = {
        {"C30/37 PL, 8 Ø20 over Ø8", "C30/37", NationalAnnex::pl, 20, 8, 35, "1,4", "434,783",
         "3,14159", "0,053"},
        {"UK: αcc 0,85", "C30/37", NationalAnnex::uk, 20, 8, 35, "1,76471", "434,783", "3,14159",
         "0,053"},
        {"EN recommended, Ø32 over Ø10", "C90/105", NationalAnnex::en, 32, 10, 40, "1,5", "434,783",
         "8,04248", "0,066"},
    };
    for (const Case& c : cases) {
        DesignData d;
        d.fck = concreteClass(c.concrete)->fck;
        d.factors = nationalFactors(c.annex);
        d.bar = c.bar;
        d.link = c.link;
        d.cnom = c.cnom;
        // The texts begin at the model's own start, so es and bars below show that writeModelTexts
        // leaves alone what the design data does not decide.
        SectionTexts texts = SectionTexts::start();
        writeModelTexts(modelNumbers(d), texts);
        EXPECT_EQ(texts[Input::gammaC], c.gammaC) << c.what;
        EXPECT_EQ(texts[Input::fyd], c.fyd) << c.what;
        EXPECT_EQ(texts[Input::a0], c.a0) << c.what;
        EXPECT_EQ(texts[Input::cover], c.cover) << c.what;
        EXPECT_EQ(texts[Input::es], "200") << c.what;
        EXPECT_EQ(texts[Input::bars], "4") << c.what; // not the data's to set
    }
    // 0,9·fck/gamma_C is the block of 3.1.7(3): 0,9·αcc·fck/γc.
    DesignData uk;
    // Both sides come to 15,3: dividing by 1,5/0,85 has to equal multiplying by αcc and dividing
    // by 1,5. EXPECT_DOUBLE_EQ leaves room for the different order of the operations.
    uk.fck = 30;
    uk.factors = nationalFactors(NationalAnnex::uk);
    EXPECT_DOUBLE_EQ(0.9 * uk.fck / modelNumbers(uk).gammaC, 0.9 * 0.85 * 30 / 1.5);
    EXPECT_EQ(concreteClass("C12/15")->fck, 12);
    // An unknown class gives an empty result rather than an exception, so a caller must test it
    // before using ->. The two strengths have to belong together, and the C has to be upper case.
    EXPECT_FALSE(concreteClass("C30/35"));
    EXPECT_FALSE(concreteClass("c30/37"));
}

// cnom by 4.4.1.2: Table 4.4N, the bond of the links and of the bar over them, 10 mm at least.
TEST(DesignData, NominalCoverByTheExposure) {
    // The arguments after the exposure are the structural class, Δcdev, the bar and the link. cnom
    // is the largest of durability, bond and 10 mm, plus Δcdev: max(25; 12; 10) + 10 = 35.
    const NominalCover xc3 = nominalCover(Exposure::XC3, 4, 10, 20, 8);
    EXPECT_EQ(xc3.cminDur, 25);
    EXPECT_EQ(xc3.cminB, 12); // Ø20 − Ø8
    EXPECT_EQ(xc3.cnom, 35);
    // Bond is the larger of the link and of the bar less the link: max(8; 32 − 8) = 24, and 24 +
    // 10 = 34.
    EXPECT_EQ(nominalCover(Exposure::XC1, 4, 10, 32, 8).cnom, 34); // bond governs: 24
    // With Δcdev 0 the floor shows by itself: bond asks for max(6; 8 − 6) = 6 mm, which is raised
    // to 10.
    EXPECT_EQ(nominalCover(Exposure::X0, 1, 0, 8, 6).cnom, 10);    // the 10 mm floor
    EXPECT_EQ(nominalCover(Exposure::XS3, 6, 10, 16, 8).cnom, 65); // the table's corner
    // These exposures share a column of the table, so their covers must agree for all six
    // structural classes.
    for (int s = 1; s <= 6; ++s) {
        EXPECT_EQ(minimumDurabilityCover(Exposure::XC2, s),
                  minimumDurabilityCover(Exposure::XC3, s));
        EXPECT_EQ(minimumDurabilityCover(Exposure::XD2, s),
                  minimumDurabilityCover(Exposure::XS2, s));
    }
    // A structural class outside 1 to 6 throws, while an exposure name that is not known, as XF1
    // below, gives an empty result.
    EXPECT_THROW(minimumDurabilityCover(Exposure::XC1, 7), EngineError);
    EXPECT_EQ(exposureOf("XD3"), Exposure::XD3);
    EXPECT_FALSE(exposureOf("XF1"));
    EXPECT_EQ(exposureName(Exposure::XS1), "XS1");
}

// Each check passes at its bound and fails just past it.
TEST(Detailing, EachCheckHoldsAtItsBound) {
    // A column that passes all its checks, built afresh for each use so that no change leaks into
    // the next case. Lengths are in mm, areas in cm²: 8 Ø20 give As = 25,13, between asMin 5 and
    // asMax 78,5. cnomNeeded keeps its default here, which leaves the durability check out of the
    // list.
    auto column = [] {
        DetailingInput in;
        in.diameter = 500;
        in.bars = 8;
        in.bar = 20;
        in.link = 8;
        in.cnom = 35;
        in.asMin = 5;
        in.asMax = 78.5;
        return in;
    };
    // Looks a check up by its rule, not its place. A missing check is reported as a failure of the
    // test, because the false returned after it would otherwise satisfy the cases that expect a
    // refusal.
    auto verdict = [](const DetailingInput& in, DetailingRule rule) {
        for (const DetailingCheck& c : detailingChecks(in))
            if (c.rule == rule) return c.pass;
        ADD_FAILURE() << "no such check";
        return false;
    };
    EXPECT_EQ(detailingChecks(column()).size(), 8u); // no exposure: no durability check
    for (const DetailingCheck& c : detailingChecks(column()))
        EXPECT_TRUE(c.pass) << static_cast<int>(c.rule);

    // The change is a plain function pointer, so the lambdas in the table must not capture
    // anything. Only the verdict of the named rule is compared; a change may upset other checks
    // without harm to the case.
    struct Case {
        const char* what;
        void (*change)(DetailingInput&);
        DetailingRule rule;
        bool pass;
    };
    // Limits at work: As is 25,1327 cm², so asMin a ten-millionth above it and asMax 25,13 both
    // fail. A link needs the larger of 6 mm and Ø/4: 24/4 = 6 passes with a 6 mm link, 25/4 = 6,25
    // does not, and 5 mm fails although 12/4 = 3. For the bar cover, cnom + link must reach Ø +
    // Δcdev: 22 + 8 = 20 + 10.
    const Case cases[] = {
        {"Ø 8", [](DetailingInput& in) { in.bar = 8, in.link = 6; }, DetailingRule::barDiameter,
         true},
        {"Ø 7,9", [](DetailingInput& in) { in.bar = 7.9; }, DetailingRule::barDiameter, false},
        {"3 bars", [](DetailingInput& in) { in.bars = 3; }, DetailingRule::barCount, false},
        {"As,min", [](DetailingInput& in) { in.asMin = 8 * M_PI * 400 / 4 / 100 * 1.0000001; },
         DetailingRule::minimumSteel, false},
        {"As,max", [](DetailingInput& in) { in.asMax = 25.13; }, DetailingRule::maximumSteel,
         false},
        {"Ølink = Ø/4", [](DetailingInput& in) { in.bar = 24, in.link = 6; },
         DetailingRule::linkDiameter, true},
        {"Ølink < Ø/4", [](DetailingInput& in) { in.bar = 25, in.link = 6; },
         DetailingRule::linkDiameter, false},
        {"Ølink 5", [](DetailingInput& in) { in.bar = 12, in.link = 5; },
         DetailingRule::linkDiameter, false},
        {"cnom = needed", [](DetailingInput& in) { in.cnomNeeded = 35; },
         DetailingRule::durabilityCover, true},
        {"cnom < needed", [](DetailingInput& in) { in.cnomNeeded = 35.5; },
         DetailingRule::durabilityCover, false},
        {"bar cover = Ø + Δcdev", [](DetailingInput& in) { in.cnom = 22; }, DetailingRule::barCover,
         true},
        {"bar cover short", [](DetailingInput& in) { in.cnom = 21.9; }, DetailingRule::barCover,
         false},
        // 12 Ø32 on D = 400: 2·(200 − 59)·sin(15°) − 32 = 40,99 mm against 32.
        {"spacing",
         [](DetailingInput& in) {
             in.diameter = 400, in.bars = 12, in.bar = 32, in.link = 10, in.cnom = 33;
         },
         DetailingRule::barSpacing, true},
        {"spacing short",
         [](DetailingInput& in) {
             // The same bars on a narrower column: a = 33 + 10 + 16 = 59 mm again, and 2·(150 −
             // 59)·sin(15°) − 32 = 15,1 mm is less than the 32 mm of the bar.
             in.diameter = 300, in.bars = 12, in.bar = 32, in.link = 10, in.cnom = 33;
         },
         DetailingRule::barSpacing, false},
    };
    for (const Case& c : cases) {
        DetailingInput in = column();
        c.change(in);
        EXPECT_EQ(verdict(in, c.rule), c.pass) << c.what;
    }
    // The clear distance by hand, and the limit of a coarse aggregate.
    DetailingInput spaced = column();
    // The bar centres lie on a circle of radius D/2 − a, and the clear distance is the chord
    // between two neighbours less one bar, not the arc.
    spaced.diameter = 400, spaced.bars = 12, spaced.bar = 32, spaced.link = 10, spaced.cnom = 33;
    EXPECT_NEAR(clearBarDistance(spaced), 2 * (200 - 59) * std::sin(M_PI / 12) - 32, 1e-9);
    // The same 40,99 mm that passed against the bar diameter now fails, since the aggregate size
    // plus 5 mm governs.
    spaced.aggregate = 40; // 45 mm needed
    EXPECT_FALSE(verdict(spaced, DetailingRule::barSpacing));
    // The link spacing: min(20·Ø; D; 400 mm), 0,6 of it near beams and at laps.
    for (const auto& [D, bar, spacing] :
         {std::tuple{500.0, 16.0, 320.0}, {300.0, 20.0, 300.0}, {800.0, 25.0, 400.0}}) {
        // Each row lets another term govern: 20·16 = 320 mm, then D = 300 below 20·20 = 400, then
        // the 400 mm cap below 20·25 = 500.
        DetailingInput in = column();
        in.diameter = D;
        in.bar = bar;
        // The index relies on the order in which detailingChecks lists its results; the rule is
        // compared first so that a reordered list shows up as such and not as a wrong spacing.
        const DetailingCheck c = detailingChecks(in)[6];
        EXPECT_EQ(c.rule, DetailingRule::linkSpacing);
        EXPECT_EQ(c.value, spacing);
        EXPECT_DOUBLE_EQ(c.reduced, 0.6 * spacing);
    }
}

// Fields that are not listed keep their starting text, and a field listed twice takes the later
// text.
DesignTexts typed(std::initializer_list<std::pair<DesignField, const char*>> fields) {
    DesignTexts t = DesignTexts::start();
    for (const auto& [field, text] : fields)
        t[field] = text;
    return t;
}

// C30/37 of the Polish annex, 20 mm bars over 8 mm links.
DesignTexts column(std::initializer_list<std::pair<DesignField, const char*>> more = {}) {
    DesignTexts t = typed({{DesignField::concreteClass, "C30/37"},
                           {DesignField::annex, "pl"},
                           {DesignField::bar, "20"},
                           {DesignField::link, "8"},
                           {DesignField::cnom, "35"}});
    // Written after the defaults, so an entry here replaces the one above; an empty text clears a
    // field, which is how the cases drop cnom.
    for (const auto& [field, text] : more)
        t[field] = text;
    return t;
}

// The texts as typed give the model's texts a hand calculation gives; the cover of the
// exposure is cnom required, and a typed factor wins over the annex's.
TEST(DesignTexts, ReadAsTyped) {
    struct Case {
        const char* what;
        DesignTexts texts;
        const char *fck, *gammaC, *fyd, *a0, *cover;
    };
    // Worked figures: αcc 0,8 typed over the EN annex gives 1,5/0,8 = 1,875; fyk 600 with γs 1,25
    // gives fyd 480; XC3 gives cnom 25 + 10 = 35 when cnom is blank; 40,5 + 10 + 16 = 66,5 mm
    // gives 0,0665. Annex and exposure read in either case, and numbers with a comma or a point.
    const Case cases[] = {
        {"C30/37 PL, cnom 35", column(), "30", "1,4", "434,783", "3,14159", "0,053"},
        {"UK", column({{DesignField::annex, "UK"}}), "30", "1,76471", "434,783", "3,14159",
         "0,053"},
        {"XC3 S4 Δcdev 10 gives cnom 35",
         column({{DesignField::cnom, ""}, {DesignField::exposure, "xc3"}}), "30", "1,4", "434,783",
         "3,14159", "0,053"},
        {"γc and γs typed, decimal point",
         column({{DesignField::gammaC, "1.6"},
                 {DesignField::gammaS, "1,25"},
                 {DesignField::fyk, "600"}}),
         "30", "1,6", "480", "3,14159", "0,053"},
        {"αcc typed over EN", column({{DesignField::annex, "en"}, {DesignField::alphaCC, "0,8"}}),
         "30", "1,875", "434,783", "3,14159", "0,053"},
        {"Ø32 over Ø10, cnom 40,5",
         column({{DesignField::concreteClass, "C90/105"},
                 {DesignField::bar, "32"},
                 {DesignField::link, "10"},
                 {DesignField::cnom, "40,5"}}),
         "90", "1,4", "434,783", "8,04248", "0,0665"},
    };
    for (const Case& c : cases) {
        SectionTexts texts = SectionTexts::start();
        applyDesign(readDesignTexts(c.texts), texts);
        EXPECT_EQ(texts[Input::fck], c.fck) << c.what;
        EXPECT_EQ(texts[Input::gammaC], c.gammaC) << c.what;
        EXPECT_EQ(texts[Input::fyd], c.fyd) << c.what;
        EXPECT_EQ(texts[Input::a0], c.a0) << c.what;
        EXPECT_EQ(texts[Input::cover], c.cover) << c.what;
        EXPECT_EQ(texts[Input::es], "200") << c.what; // the model's own
        // Once applied, the same design must find nothing to disagree with, so rounding a value to
        // its text must not count as a difference.
        EXPECT_EQ(disagreeingInputs(readDesignTexts(c.texts), texts), "") << c.what;
    }
    SectionTexts start = SectionTexts::start();
    // gamma_C is not in the list because the starting text already agrees with the 1,4 of the
    // Polish annex.
    EXPECT_EQ(disagreeingInputs(readDesignTexts(column()), start), "fck, fyd, A0, a");
    // The starting texts are not all empty, fyk for one holds 500, so given() cannot just look for
    // text; one field typed is enough to make it true.
    EXPECT_FALSE(DesignTexts::start().given());
    EXPECT_TRUE(typed({{DesignField::exposure, "XC1"}}).given());
}

// A field that does not read names itself, in both languages.
TEST(DesignTexts, RefuseWhatDoesNotRead) {
    struct Case {
        DesignTexts texts;
        DesignField field;
        const char* message;
    };
    // Each case spoils one field of a column that otherwise reads, so the error can come from
    // nowhere else. A blank class counts as not given. An empty cnom is refused here because no
    // exposure stands in for it. A wrong exposure or structural class is refused even though cnom
    // is typed and would do without them. 1e999 is beyond the range of a double and does not pass
    // as infinity.
    const Case cases[] = {
        {column({{DesignField::concreteClass, "C31/37"}}), DesignField::concreteClass,
         "design.class: must be a class of EN 1992-1-1 Table 3.1, C12/15 to C90/105, not "
         "'C31/37'"},
        {column({{DesignField::concreteClass, " "}}), DesignField::concreteClass,
         "design.class: must be given"},
        {column({{DesignField::annex, "de"}}), DesignField::annex,
         "design.annex: must be en, pl or uk, not 'de'"},
        {column({{DesignField::gammaS, "0"}}), DesignField::gammaS,
         "design.gamma_s: must be a number more than 0, not '0'"},
        {column({{DesignField::alphaCC, "1,01"}}), DesignField::alphaCC,
         "design.alpha_cc: must be more than 0 and at most 1, not '1,01'"},
        {column({{DesignField::link, "22"}}), DesignField::link,
         "design.link: the link 22 mm must not be larger than the bar 20 mm"},
        {column({{DesignField::cnom, "-1"}}), DesignField::cnom,
         "design.cnom: must be a number of 0 or more, not '-1'"},
        {column({{DesignField::cnom, ""}}), DesignField::cnom,
         "design.cnom: give the nominal cover cnom or the exposure class"},
        {column({{DesignField::exposure, "XF1"}}), DesignField::exposure,
         "design.exposure: must be X0, XC1 to XC4, XD1 to XD3 or XS1 to XS3, not 'XF1'"},
        {column({{DesignField::structuralClass, "S0"}}), DesignField::structuralClass,
         "design.structural_class: must be S1 to S6, not 'S0'"},
        {column({{DesignField::aggregate, "1e999"}}), DesignField::aggregate,
         "design.aggregate: must be a number more than 0, not '1e999'"},
    };
    for (const Case& c : cases) {
        // Caught by hand because both the message and the field are compared; the field tells a
        // caller which input is at fault.
        try {
            readDesignTexts(c.texts);
            ADD_FAILURE() << c.message;
        } catch (const DesignDatumError& e) {
            EXPECT_EQ(e.what(), std::string(c.message));
            EXPECT_EQ(e.field(), c.field) << c.message;
        }
    }
    try {
        readDesignTexts(column({{DesignField::bar, "x"}}));
    } catch (const DesignDatumError& e) {
        // The fault is put into words for the language asked for, and here carries the label of
        // the input, Ø [mm], in place of the key design.bar.
        EXPECT_EQ(designFaultText(e, TOznacz_Jezyk::pl),
                  "Ø [mm]: musi być liczbą większą od 0, nie 'x'");
    }
    // cnom that puts the bars outside the section names itself.
    SectionTexts narrow = SectionTexts::start();
    // The design reads well by itself; the fault appears when it meets the section's diameter, so
    // applyDesign raises it and not readDesignTexts. It has to compare a with D/2 before it writes
    // its first text, or the section would be left half changed.
    narrow[Input::diameter] = "0,1";
    try {
        applyDesign(readDesignTexts(column()), narrow);
        ADD_FAILURE() << "bars outside";
    } catch (const DesignDatumError& e) {
        EXPECT_EQ(e.what(), std::string("design.cnom: puts the bars outside the section: a = cnom "
                                        "+ link + bar/2 = 0,053 m reaches D/2 = 0,05 m"));
        EXPECT_EQ(narrow, [] {
            SectionTexts t = SectionTexts::start();
            t[Input::diameter] = "0,1";
            return t;
        }()); // nothing written
    }
}

// The design texts as typed in a project of version 4; a project without them keeps its bytes.
TEST(DesignTexts, KeptInTheProjectAsTyped) {
    ProjectData p;
    // The bytes of a project without design data, kept to compare with after the design has been
    // set and removed again.
    const std::string before = writeProject(p);
    p.design = column({{DesignField::exposure, "XC3"}, {DesignField::cnom, ""}});
    const std::string written = writeProject(p);
    EXPECT_EQ(projectVersionOf(p), 4);
    // Checks the layout and the order of the first keys, not just that the values are somewhere in
    // the file.
    EXPECT_NE(written.find("\"design\": {\n    \"class\": \"C30/37\",\n    \"annex\": \"pl\","),
              std::string::npos)
        << written;
    EXPECT_EQ(readProject(written), p);
    p.design.reset();
    EXPECT_EQ(writeProject(p), before);
    // A key left out is an untouched field.
    const ProjectData some =
        readProject(std::string(written).replace(written.find("\"fyk\": \"500\","), 14, ""));
    EXPECT_EQ((*some.design)[DesignField::fyk], "500");
}

// Figures read equal only when they are.
TEST(DetailingText, FiguresNeverReadAtTheirLimitWhenTheyAreNot) {
    using Texts = std::pair<std::string, std::string>;
    EXPECT_EQ(figureTexts(130.777, 21, 1), Texts("130,8", "21"));
    // One decimal would show 6,22 as 6,2 and could not show 6,25, so both figures get a second
    // place. Figures that are equal, as 20 and 20 below, stay short.
    EXPECT_EQ(figureTexts(6.22, 6.25, 1), Texts("6,22", "6,25"));
    EXPECT_EQ(figureTexts(25.132741, 3.926991, 2), Texts("25,13", "3,93"));
    EXPECT_EQ(figureTexts(20, 20, 1), Texts("20", "20"));
}

// With design data the search proposes no arrangement that fails a detailing check, gives each
// bar its own cover, and says why the lighter ones were passed over.
TEST(DesignSearchWithDesignData, NeverProposesWhatFailsDetailing) {
    DesignInput design =
        readDesignTexts(column({{DesignField::cnom, ""}, {DesignField::exposure, "XC3"}}));
    SectionTexts section = SectionTexts::start();
    // The search starts from this section, so the strengths and factors of the design must be in
    // its texts before it is called.
    applyDesign(design, section);
    // Bars of 6 mm are below 9.5.2(1), 40 mm ones need links of 10 mm (9.5.3(1)).
    DesignCatalogue catalogue{{4, 6, 8, 10, 12}, {6, 12, 16, 20, 25, 32, 40}, {"0,3", "0,4"}};
    const std::vector<LoadCase> loads{{"A", 1800, 160}};
    const DesignResult r = searchDesign(section, catalogue, loads, CheckOptions{}, 4, {}, &design);
    // An empty list would let the loop below pass without checking anything, and front() is used
    // further on.
    ASSERT_FALSE(r.passing.empty());
    for (const RatedArrangement& x : r.passing) {
        const Arrangement& a = x.arrangement;
        for (const DetailingCheck& c : a.detailing)
            EXPECT_TRUE(c.pass) << arrangementText(a) << " " << detailingLine(c, TOznacz_Jezyk::en);
        // a = 35 (XC3, S4, bond below 25) + 8 + Ø/2, in six digits.
        EXPECT_EQ(a.coverText, formatShortest((35 + 8 + a.barDiameter / 2) / 1000))
            << arrangementText(a);
    }
    ASSERT_FALSE(r.passedOver.empty());
    for (const PassedOver& p : r.passedOver) {
        EXPECT_FALSE(p.check.pass);
        // An arrangement is reported as passed over when it comes before the first proposal in the
        // search order, with the check that ruled it out.
        EXPECT_TRUE(searchedBefore(p.arrangement, r.passing.front().arrangement));
    }
    // Without design data the search is as it was.
    const DesignResult plain = searchDesign(section, catalogue, loads, CheckOptions{}, 4);
    EXPECT_TRUE(plain.passedOver.empty());
    EXPECT_TRUE(plain.passing.front().arrangement.coverText.empty());
}

} // namespace
} // namespace varnela::test
