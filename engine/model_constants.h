// The constants of the section model, written once: the rectangular stress block and the
// strain limits of EN 1992-1-1 for concrete up to C50/60. The calculation's stages, the
// continuous model of the key points and anything drawn from the model take them from here.
//
// They are long double so that every expression that uses them is evaluated in 80-bit
// extended precision, as the stages are written.
#pragma once

namespace varnela {

// Depth of the stress block as a share of the neutral-axis depth x: lambda = 0.8
// (EN 1992-1-1, 3.1.7(3)).
inline constexpr long double kBlockDepth = 0.8L;

// Beyond x = 2.5·R the block (0.8·x) would reach past the far edge: it covers the whole
// section, depth 2R.
inline constexpr long double kFullBlock = 2.5L;

// Share of fcd acting on the block: the width of a circle narrows towards the compressed
// edge, so eta·fcd is reduced by 10 % (EN 1992-1-1, 3.1.7(3)).
inline constexpr long double kBlockStress = 0.9L;

// Strain at the compressed edge while the neutral axis lies within the section, ‰
// (eps_cu3, EN 1992-1-1, Table 3.1).
inline constexpr long double kEdgeStrain = 3.5L;

// Strain at the centre, about which the strain line turns once the whole section is
// compressed, ‰ (eps_c3, EN 1992-1-1, Table 3.1 and 6.1(5)).
inline constexpr long double kCentreStrain = 1.75L;

} // namespace varnela
