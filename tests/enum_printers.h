// Readable names for the program's enumerations in test failures ("czerwony", not "<00>").
#pragma once

#include <ostream>

#include "language.h"
#include "section_types.h"

namespace varnela {

inline void PrintTo(TKolorKola kolor, std::ostream* os) {
    *os << (kolor == TKolorKola::czerwony ? "czerwony" : "niebieski");
}

inline void PrintTo(TOznacz_Jezyk jezyk, std::ostream* os) {
    *os << (jezyk == TOznacz_Jezyk::pl ? "pl" : "en");
}

} // namespace varnela
