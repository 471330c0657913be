/*
 * Words the engine's common faults in one place and raises them as EngineError.
 */
#include "engine_error.h"

namespace varnela {

void throwNotAFloat(std::string_view text) {
    throw EngineError("'" + std::string(text) + "' is not a valid floating point value");
}

void throwNotAnInteger(std::string_view text) {
    throw EngineError("''" + std::string(text) + "'' is not a valid integer value");
}

// isFloatingPointFault recognises this and the next two by their whole text, so nothing may be
// added to it.
void throwDivisionByZero() {
    throw EngineError(std::string(messages::kDivisionByZero));
}
void throwInvalidOperation() {
    throw EngineError(std::string(messages::kInvalidOperation));
}
void throwOverflow() {
    throw EngineError(std::string(messages::kOverflow));
}

} // namespace varnela
