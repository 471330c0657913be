// The concrete compression zone against the worked example (R = 0.25 m, fcd = 25000 kN/m²).
#include <gtest/gtest.h>

#include "engine_fixture.h"

using namespace varnela;
using varnela::test::TenDigits;

namespace {

// Runs the calculation afresh for each test and checks the 130 rows it leaves in the state's
// arrays for the compression zone. Every array is read with the same index, so row i describes one
// position of the neutral axis. Rows 0 to 102 cut a segment off the circle; from row 103 the whole
// section is compressed. Selected rows are compared with worked figures to ten digits, while the
// other tests check rules that tie columns or neighbouring rows together.
struct Row {
    int i;
    double ksi, x, xc, s, alfa, a, e0, fc, mc;
};

// The columns can be followed by hand. Row 100: x = 1·0.5 = 0.5, xc = 0.8·0.5 = 0.4, half chord s
// = √(0.25² − 0.15²) = 0.2, fc = 0.16839·0.9·25000 = 3788.86 and mc = fc·e0 = 120.
const Row kWorked[] = {
    {0, 9.999999747E-5, 4.999999874E-5, 3.999999899E-5, 0.00447195701, 1.024951716, 2.385081841E-7,
     0.2499760001, 0.005366434143, 0.001341479742},
    {1, 0.009999999776, 0.004999999888, 0.003999999911, 0.04454211441, 10.26309578, 0.0002379406559,
     0.2476011023, 5.353664758, 1.325573295},
    {60, 0.6000000238, 0.3000000119, 0.2400000095, 0.2497999203, 87.70755941, 0.09317610884,
     0.1115272664, 2096.462449, 233.8127261},
    {62, 0.6200000048, 0.3100000024, 0.2480000019, 0.2499919999, 89.54162931, 0.09717478205,
     0.1071848731, 2186.432596, 234.3525004},
    {63, 0.6299999952, 0.3149999976, 0.2519999981, 0.2499919999, 90.45837069, 0.0991747588,
     0.1050233629, 2231.432073, 234.3525004},
    {100, 1, 0.5, 0.4, 0.2, 126.8698976, 0.1683935897, 0.03167183111, 3788.855769, 120},
    {102, 1.200000048, 0.6000000238, 0.4800000191, 0.09797954494, 156.9260931, 0.1937151101,
     0.003237065576, 4358.589978, 14.10904158},
};

class ConcreteZone : public testing::Test {
  protected:
    void SetUp() override { test::runDefaults(s); }
    SectionState s;
};

TEST_F(ConcreteZone, MatchesTheWorkedExample) {
    for (const Row& r : kWorked) {
        SCOPED_TRACE(r.i);
        EXPECT_TRUE(TenDigits(s.ksi[r.i], r.ksi));
        EXPECT_TRUE(TenDigits(s.x[r.i], r.x));
        EXPECT_TRUE(TenDigits(s.xc[r.i], r.xc));
        EXPECT_TRUE(TenDigits(s.s[r.i], r.s));
        EXPECT_TRUE(TenDigits(s.alfa[r.i], r.alfa));
        EXPECT_TRUE(TenDigits(s.a[r.i], r.a));
        EXPECT_TRUE(TenDigits(s.e0[r.i], r.e0));
        EXPECT_TRUE(TenDigits(s.fc[r.i], r.fc));
        EXPECT_TRUE(TenDigits(s.mc[r.i], r.mc));
    }
}

TEST_F(ConcreteZone, KsiHoldsSinglePrecisionValues) {
    // These are the nearest floats widened to double: 0.6 becomes 0.6000000238418579. Steps
    // computed in double would miss these exact comparisons.
    EXPECT_EQ(s.ksi[0], 9.999999747378752E-5);
    EXPECT_EQ(s.ksi[1], 0.009999999776482582);
    EXPECT_EQ(s.ksi[60], 0.6000000238418579);
    EXPECT_EQ(s.ksi[102], 1.2000000476837158);
    EXPECT_EQ(s.ksi[103], 1.2999999523162842);
    EXPECT_EQ(s.ksi[100], 1.0);
    EXPECT_EQ(s.ksi[110], 2.0);
    EXPECT_EQ(s.ksi[125], 5.0);
    EXPECT_EQ(s.ksi[126], 10.0);
    EXPECT_EQ(s.ksi[127], 20.0);
    EXPECT_EQ(s.ksi[128], 2500.0);
    EXPECT_EQ(s.ksi[129], 5000.0);
    // A double survives the trip through float unchanged only if a float can hold it exactly.
    for (int i = 0; i < 130; ++i)
        EXPECT_EQ(s.ksi[i], static_cast<double>(static_cast<float>(s.ksi[i]))) << i;
    for (int i = 1; i < 130; ++i)
        EXPECT_LT(s.ksi[i - 1], s.ksi[i]) << i;
}

TEST_F(ConcreteZone, WholeSectionRowsAreExact) {
    const double circle = 0.25 * 0.25 * 3.141592653589793238L;
    // Row 103 is the first where 0.8·x passes the diameter: 0.8·1.3·0.5 = 0.52, so xc is held at
    // 0.5. Row 102 still gives 0.48.
    for (int i = 103; i < 130; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(s.xc[i], 0.5);
        EXPECT_EQ(s.s[i], 0.0);
        EXPECT_EQ(s.alfa[i], 180.0);
        EXPECT_DOUBLE_EQ(s.a[i], circle);
        EXPECT_EQ(s.e0[i], 0.0);
        EXPECT_TRUE(TenDigits(s.fc[i], 4417.864669));
        EXPECT_EQ(s.mc[i], 0.0);
    }
    for (int i = 0; i < 103; ++i)
        EXPECT_DOUBLE_EQ(s.xc[i], 0.8 * s.x[i]) << i;
}

TEST_F(ConcreteZone, RowsAroundTheCentreCutSymmetricSegments) {
    // The cuts at xc = 0.248 and 0.252 lie 0.002 m either side of the centre. They share a chord,
    // and the two segments together make the full circle, so the angles add up to 180 and the
    // areas to πR².
    EXPECT_TRUE(TenDigits(s.s[62], s.s[63]));
    EXPECT_NEAR(s.mc[62], s.mc[63], 1e-6);
    EXPECT_NEAR(s.alfa[62] + s.alfa[63], 180.0, 1e-12);
    EXPECT_NEAR(s.a[62] + s.a[63], 0.0625 * 3.14159265358979323846, 1e-15);
    // Row 100: the neutral axis at the tensioned edge, mc = (2/3)·s³·0.9·fcd = 120 kNm.
    EXPECT_DOUBLE_EQ(s.xc[100], 0.4);
    EXPECT_DOUBLE_EQ(s.s[100], 0.2);
    EXPECT_DOUBLE_EQ(s.mc[100], 120.0);
}

} // namespace
