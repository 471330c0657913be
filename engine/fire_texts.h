// The fire check as typed (the check window's group, the project's "fire", the tool's
// options), read by one rule.
#pragma once

#include <string>

#include "engine_error.h"
#include "fire_check.h"
#include "language.h"
#include "member_moments.h"

namespace varnela {

// The texts of the fire check: the required R ("R90"), l0,fi [m] (empty: the larger l0 of the
// column data), μfi (empty: 0,7; "auto": ηfi times the largest ratio of the compressive cases)
// and ηfi (empty: 0,7).
struct FireTexts {
    std::string required, l0fi, muFi, etaFi;
    bool given() const { return !required.empty(); }
    bool operator==(const FireTexts&) const = default;
};

enum class FireField { required, l0fi, muFi, etaFi };

// Why a field does not read.
enum class FireFault { notAClass, notAFraction, notALength, noLength, etaWithoutAuto };

// A field that does not read; what() is "fire.KEY: reason" in English, and the window words
// the reason in its language.
class FireDatumError : public EngineError {
  public:
    FireDatumError(FireField field, FireFault fault, const std::string& text = {});
    FireField field() const { return field_; }
    FireFault fault() const { return fault_; }
    std::string reason(TOznacz_Jezyk language = TOznacz_Jezyk::en) const;

  private:
    FireField field_;
    FireFault fault_;
    std::string text_; // echoed
};

// The project's key of a field ("l0_fi").
const char* fireFieldKey(FireField field);

// The fire check of the texts for a column of the given column data, αcc of the design data
// or given. Raises FireDatumError: an unknown class (R75), μfi or ηfi outside (0; 1], l0,fi
// not more than 0, no l0,fi given nor any in the column data, ηfi without μfi "auto".
FireCheck readFireTexts(const FireTexts& texts, const MemberData& member, double alphaCC);

} // namespace varnela
