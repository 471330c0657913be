// The calculation run: parsing into engine units and what a failure leaves behind.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine_fixture.h"
#include "error_message.h"

using namespace varnela;

namespace {

// A state filled by a run with other inputs, so that "old" and "new" values differ.
SectionState previousRun() {
    SectionState s;
    s.Oblicz("0,6", "0,04", "1,5", "30", "420", "210", "3,14", "100", "50", "6");
    return s;
}

TEST(Oblicz, DefaultTextsInEngineUnits) {
    SectionState s;
    test::runDefaults(s);
    EXPECT_EQ(s.promien, 0.25);
    EXPECT_EQ(s.otulina, 0.05);
    EXPECT_EQ(s.gamma_C, 1.4);
    EXPECT_EQ(s.fck, 35000.0);
    EXPECT_EQ(s.fcd, 25000.0);
    EXPECT_EQ(s.fyd, 435000.0);
    EXPECT_EQ(s.es, 200000.0);
    EXPECT_EQ(s.a0, 0.000202);
    EXPECT_EQ(s.sila, 0.0);
    EXPECT_EQ(s.moment, 0.0);
    EXPECT_EQ(s.eps_yd, 2.175);
}

TEST(Oblicz, EquivalentDiameterTexts) {
    for (const char* d : {"  0,5  ", "5E-1", "0,50"}) {
        SectionState s;
        SectionTexts texts = SectionTexts::start();
        texts[Input::diameter] = d;
        s.Oblicz(texts);
        EXPECT_EQ(s.promien, 0.25) << d;
    }
}

// A field of the state as the doubles it holds.
struct Field {
    const char* name;
    std::size_t offset, count;

    const double* in(const SectionState& s) const {
        return reinterpret_cast<const double*>(reinterpret_cast<const char*>(&s) + offset);
    }
    bool same(const SectionState& a, const SectionState& b) const {
        return std::memcmp(in(a), in(b), count * sizeof(double)) == 0;
    }
};

template <class T> Field field(const char* name, T SectionState::*member) {
    static_assert(sizeof(T) % sizeof(double) == 0);
    static const SectionState probe;
    const auto offset = static_cast<std::size_t>(reinterpret_cast<const char*>(&(probe.*member)) -
                                                 reinterpret_cast<const char*>(&probe));
    return {name, offset, sizeof(T) / sizeof(double)};
}

// What a run writes, in the order it writes it: the fields read from the texts (fcd after
// fck, eps_yd once the bar count is checked), then the tables of the stages; the four curve
// tables are stored together at the end.
const std::vector<Field>& fieldsInOrder() {
    using S = SectionState;
    static const std::vector<Field> fields{
        field("promien", &S::promien),
        field("otulina", &S::otulina),
        field("gamma_C", &S::gamma_C),
        field("fck", &S::fck),
        field("fcd", &S::fcd),
        field("fyd", &S::fyd),
        field("es", &S::es),
        field("a0", &S::a0),
        field("sila", &S::sila),
        field("moment", &S::moment),
        field("eps_yd", &S::eps_yd),
        field("ksi", &S::ksi),
        field("x", &S::x),
        field("xc", &S::xc),
        field("s", &S::s),
        field("alfa", &S::alfa),
        field("a", &S::a),
        field("e0", &S::e0),
        field("fc", &S::fc),
        field("mc", &S::mc),
        field("kat", &S::kat),
        field("wys", &S::wys),
        field("mno", &S::mno),
        field("eps", &S::eps),
        field("sig", &S::sig),
        field("f", &S::f),
        field("curves", &S::sila1),
        field("curves", &S::moment1),
        field("curves", &S::sila2),
        field("curves", &S::moment2),
    };
    return fields;
}

// The place of a field's name in the order of writing: 0 for "" (nothing), the curves one
// place together.
int writtenAt(std::string_view name) {
    if (name.empty()) return 0;
    int place = 0;
    std::string_view last;
    for (const Field& f : fieldsInOrder()) {
        if (f.name != last) ++place;
        if (f.name == name) return place;
        last = f.name;
    }
    ADD_FAILURE() << "no field " << name;
    return 0;
}

SectionTexts startWith(Input input, const char* text) {
    SectionTexts t = SectionTexts::start();
    t[input] = text;
    return t;
}

struct ErrorCase {
    Input input;
    const char* text; // in place of the start text
    std::string message;
    std::string_view lastWritten; // this and every field before it new, the rest as they were
    SectionTexts base = SectionTexts::start();
};

// A failing run leaves the fields before the failure new and the others as they were, except
// that a table stage that fails part way keeps the rows it wrote before the failing one (the
// curves excepted: they are stored whole or not at all).
// Each case runs on two states that differ in every field: a written field must come out
// the same from both, a field not written as each state held it.
TEST(Oblicz, AFailureLeavesTheFieldsBeforeItNewAndTheRestOld) {
    const std::string outsideTables = " is outside the range 1 to 12";
    const ErrorCase cases[] = {
        {Input::diameter, "0.5", "'0.5' is not a valid floating point value", ""},
        {Input::diameter, "1E400", "Floating point overflow", ""},
        // Beyond the extended range the text does not even parse.
        {Input::diameter, "1E5000", "'1E5000' is not a valid floating point value", ""},
        {Input::gammaC, "0", "Floating point division by zero", "fck"},
        {Input::fck, "0", "Invalid floating point operation", "fck", startWith(Input::gammaC, "0")},
        {Input::es, "0", "Floating point division by zero", "moment"},
        {Input::fyd, "0", "Invalid floating point operation", "moment", startWith(Input::es, "0")},
        {Input::ned, "", "'' is not a valid floating point value", "a0"},
        {Input::med, "1,2,3", "'1,2,3' is not a valid floating point value", "sila"},
        {Input::bars, "4,5", "''4,5'' is not a valid integer value", "moment"},
        // The bar tables hold positions 0..12: rejected before any stage.
        {Input::bars, "0", "Number of bars 0" + outsideTables, "moment"},
        {Input::bars, "13", "Number of bars 13" + outsideTables, "moment"},
        {Input::bars, "-4", "Number of bars -4" + outsideTables, "moment"},
        {Input::bars, "100", "Number of bars 100" + outsideTables, "moment"},
        // R = 0: the angle stage divides 0 by 0 in its first row.
        {Input::diameter, "0", "Invalid floating point operation", "s"},
        // R < 0: the chord stage takes the root of a negative number at row 103.
        {Input::diameter, "-0,5", "Invalid floating point operation", "xc"},
        // The concrete force of row 1 beyond the single range: no curve is stored. As many
        // bars as the previous run: the bar tables are written in the columns of the bars only.
        {Input::fck, "1E40", "Floating point overflow", "f", startWith(Input::bars, "6")},
    };
    const std::vector<Field>& fields = fieldsInOrder();
    const auto previous = std::make_unique<SectionState>(previousRun());
    const auto blank = std::make_unique<SectionState>();
    for (const Field& f : fields)
        ASSERT_FALSE(f.same(*previous, *blank)) << f.name;
    for (const ErrorCase& c : cases) {
        SCOPED_TRACE(std::string(kInputs[static_cast<std::size_t>(c.input)].option) + " '" +
                     c.text + "'");
        SectionTexts texts = c.base;
        texts[c.input] = c.text;
        auto one = std::make_unique<SectionState>(*previous);
        auto other = std::make_unique<SectionState>(*blank);
        EXPECT_EQ(test::messageOf([&] { one->Oblicz(texts); }), c.message);
        EXPECT_EQ(test::messageOf([&] { other->Oblicz(texts); }), c.message);
        const int last = writtenAt(c.lastWritten);
        for (const Field& f : fields) {
            const int at = writtenAt(f.name);
            if (at <= last) {
                EXPECT_TRUE(f.same(*one, *other)) << f.name << " should be new";
            } else if (at == last + 1 && f.count > 1 && f.name != std::string_view("curves")) {
                // The failing table: each of its values new in both runs or old in both.
                for (std::size_t k = 0; k < f.count; ++k) {
                    const double a = f.in(*one)[k], b = f.in(*other)[k];
                    EXPECT_TRUE(std::memcmp(&a, &b, sizeof a) == 0 ||
                                (a == f.in(*previous)[k] && b == f.in(*blank)[k]))
                        << f.name << "[" << k << "]";
                }
            } else {
                EXPECT_TRUE(f.same(*one, *previous)) << f.name << " should be old";
                EXPECT_TRUE(f.same(*other, *blank)) << f.name << " should be old";
            }
        }
    }
}

// The chord stage fails part way: the rows before the failing one are written.
TEST(Oblicz, NegativeDiameterStopsAtRow103OfTheChordStage) {
    SectionState s = previousRun();
    const SectionState before = s;
    EXPECT_EQ(test::messageOf([&] { s.Oblicz(startWith(Input::diameter, "-0,5")); }),
              "Invalid floating point operation");
    EXPECT_EQ(s.promien, -0.25);
    for (int i = 0; i < 103; ++i) {
        EXPECT_EQ(s.xc[i], -0.5) << i;
        EXPECT_EQ(s.s[i], 0.0) << i;
    }
    for (int i = 103; i < 130; ++i)
        EXPECT_EQ(s.s[i], before.s[i]) << i;
    EXPECT_EQ(s.alfa, before.alfa);
}

} // namespace

namespace {

// A library that left the FPU at double precision must not change the figures.
TEST(Oblicz, RunsAtExtendedPrecisionWhateverTheFpuWasLeftAt) {
    SectionState reference;
    test::runDefaults(reference);
    unsigned short saved;
    __asm__ volatile("fnstcw %0" : "=m"(saved));
    const unsigned short doublePrecisionUpward = (saved & ~0x0F00) | 0x0200 | 0x0800;
    __asm__ volatile("fldcw %0" : : "m"(doublePrecisionUpward));
    SectionState s;
    test::runDefaults(s);
    unsigned short after;
    __asm__ volatile("fnstcw %0" : "=m"(after));
    __asm__ volatile("fldcw %0" : : "m"(saved));
    EXPECT_EQ(after, doublePrecisionUpward); // the caller's setting is put back
    EXPECT_EQ(std::memcmp(&s, &reference, sizeof s), 0);
}

} // namespace
