// The message of the error a call raises, for tests that compare it with the user's text.
#pragma once

#include <string>
#include <utility>

#include "engine_error.h"

namespace varnela::test {

// The what() of the Error the call raises, or "(no error)"; an error of another type passes
// through and fails the test.
template <class Error = EngineError, class Call> std::string messageOf(Call&& call) {
    try {
        std::forward<Call>(call)();
    } catch (const Error& e) {
        return e.what();
    }
    return "(no error)";
}

} // namespace varnela::test
