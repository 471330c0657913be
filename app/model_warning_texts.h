// The model's warnings in the check window: the engine decides which apply and words them
// (engine/model_warnings.h); here they are joined into the line above the cases.
#pragma once

#include <QString>

#include <string>
#include <vector>

#include "language.h"
#include "model_warnings.h"

namespace varnela {

// One warning's sentence.
QString modelWarningText(const ModelWarning& warning, TOznacz_Jezyk jezyk);

// The line above the check window's cases: "Warning: <first>. <second>."; empty when there
// is no warning.
QString modelWarningsLine(const std::vector<ModelWarning>& warnings, TOznacz_Jezyk jezyk);
// The same line of sentences worded already (runWarnings: the model's, the design data's and
// the detailing checks').
QString warningsLine(const std::vector<std::string>& sentences, TOznacz_Jezyk jezyk);

} // namespace varnela
