// The ten input texts of a calculation, named, with the start texts the window shows and the
// command line defaults to: the one place they are written down.
#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

namespace varnela {

// The inputs in calculation order.
enum class Input : std::size_t { diameter, cover, gammaC, fck, fyd, es, a0, ned, med, bars };
inline constexpr std::size_t kInputCount = 10;

struct InputDescription {
    Input input;
    std::string_view option;    // command-line option
    std::string_view valueName; // its value in help texts
    std::string_view startText; // the window's start text, the command line's default
    std::string_view meaning;   // with its unit, for help texts
};

inline constexpr std::array<InputDescription, kInputCount> kInputs{{
    {Input::diameter, "--diameter", "D", "0,5", "section diameter [m]"},
    {Input::cover, "--cover", "A", "0,05", "cover a, surface to bar centres [m]"},
    {Input::gammaC, "--gamma-c", "G", "1,4", "partial factor of concrete"},
    {Input::fck, "--fck", "F", "35", "concrete strength fck [MPa]"},
    {Input::fyd, "--fyd", "F", "435", "steel design strength fyd [MPa]"},
    {Input::es, "--es", "E", "200", "steel modulus Es [GPa]"},
    {Input::a0, "--a0", "A0", "2,02", "area of one bar [cm2]"},
    {Input::ned, "--ned", "N", "0", "design axial force NEd [kN]"},
    {Input::med, "--med", "M", "0", "design moment MEd [kNm]"},
    {Input::bars, "--bars", "N", "4", "number of bars: 4, 6, 8, 10 or 12"},
}};

// The start texts of the diagram's grid steps, N [kN] and M [kNm].
inline constexpr std::string_view kGridStepNStart = "1000";
inline constexpr std::string_view kGridStepMStart = "100";

// The texts of one calculation, as typed (decimal comma).
struct SectionTexts {
    std::array<std::string, kInputCount> texts;

    // The start texts.
    static SectionTexts start() {
        SectionTexts t;
        for (const InputDescription& d : kInputs)
            t[d.input] = std::string(d.startText);
        return t;
    }
    std::string& operator[](Input i) { return texts[static_cast<std::size_t>(i)]; }
    const std::string& operator[](Input i) const { return texts[static_cast<std::size_t>(i)]; }
    bool operator==(const SectionTexts&) const = default;
};

} // namespace varnela
