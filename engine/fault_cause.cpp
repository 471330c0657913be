#include "fault_cause.h"

#include <memory>

#include "cover_rule.h"
#include "echoed_text.h"
#include "number_format.h"
#include "section_state.h"

namespace varnela {
namespace {

// Whether calculating the texts into both regions raises `error`.
bool raises(const SectionTexts& texts, const EngineError& error) {
    const auto state = std::make_unique<SectionState>(); // large tables: off the stack
    try {
        state->Oblicz(texts);
        checkCoverFits(*state);
        const SectionCheck check(*state);
        return false;
    } catch (const EngineError& e) {
        return std::string_view(e.what()) == error.what();
    }
}

bool rates(const SectionCheck& check, const LoadCase& load, const CheckOptions& options) {
    try {
        check.rate(load, options);
        return true;
    } catch (const EngineError&) {
        return false;
    }
}

// A value as messages write it: the fewest digits, an exponent without its '+' ("1e300").
std::string valueText(double value) {
    std::string text = formatShortest(value);
    if (const std::size_t plus = text.find("e+"); plus != std::string::npos)
        text.erase(plus + 1, 1);
    return text;
}

} // namespace

std::string FaultPlaces::caseAt(std::size_t k) const {
    return k < cases.size() ? cases[k] : "case " + std::to_string(k + 1);
}

bool isFloatingPointFault(const EngineError& error) {
    const std::string_view what = error.what();
    return what == messages::kOverflow || what == messages::kInvalidOperation ||
           what == messages::kDivisionByZero;
}

std::string sectionFaultMessage(const EngineError& error, const SectionTexts& texts,
                                const InputNames& names) {
    const SectionTexts start = SectionTexts::start();
    auto named = [&](const InputDescription& d) {
        return !names.section[static_cast<std::size_t>(d.input)].empty() &&
               texts[d.input] != start[d.input];
    };
    auto cause = [&](const InputDescription& d) {
        return names.section[static_cast<std::size_t>(d.input)] + ": " + error.what();
    };
    // A text at fault by itself: without it, the error is not raised (another may be).
    for (const InputDescription& d : kInputs) {
        if (!named(d)) continue;
        SectionTexts without = texts;
        without[d.input] = start[d.input];
        if (!raises(without, error)) return cause(d);
    }
    // Several at fault together: put back one after another, the one that ends the error is
    // one of them.
    SectionTexts without = texts;
    for (const InputDescription& d : kInputs) {
        if (!named(d)) continue;
        without[d.input] = start[d.input];
        if (!raises(without, error)) return cause(d);
    }
    return error.what();
}

std::string ratingFaultMessage(const EngineError& error, const SectionCheck& check,
                               const LoadCase& load, const CheckOptions& options,
                               const InputNames& names, const std::string& casePlace) {
    // The data put back one by one onto the member without them: the first that brings the
    // fault is its cause (both planes' lengths may be at fault; the first is named).
    if (isFloatingPointFault(error)) {
        struct Datum {
            double MemberData::*field;
            const std::string& name;
            const char* what;
        };
        CheckOptions with = options;
        with.member.l0y = with.member.l0z = with.member.phiEf = 0;
        if (rates(check, load, with))
            for (const Datum& d :
                 {Datum{&MemberData::l0y, names.l0y, "the effective length"},
                  Datum{&MemberData::l0z, names.l0z, "the effective length"},
                  Datum{&MemberData::phiEf, names.phiEf, "the effective creep ratio"}}) {
                const double value = options.member.*d.field;
                with.member.*d.field = value;
                if (d.name.empty() || rates(check, load, with)) continue;
                return d.name + ": " + d.what + " " + valueText(value) +
                       " lies beyond the range of numbers";
            }
    }
    return casePlace + " (" + echoedText(load.name) + "): " + error.what();
}

} // namespace varnela
