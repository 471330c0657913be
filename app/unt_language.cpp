/*
 * Holds caption texts in one flat table and looks them up by pair and language. A text is found by
 * position alone, so an entry added or dropped in the middle shifts the later ones away from their
 * CaptionPair numbers.
 */
#include "unt_language.h"

namespace varnela {

// Neighbouring literals without a comma join into one entry, as the lines of the about text do; a
// comma added there would split it and shift what follows.
const std::array<const char*, 2 * kCaptionPairs> tab_napisow = {
    "Krzywa interakcji N-M, przekrój kołowy",
    // The window's English caption, spelt correctly.
    "N-M interaction curve, circle section",
    "Obliczenia",
    "Calculate",
    "Pokaż (NEd, MEd)",
    "Draw (NEd, MEd)",
    "Zapisz M-N",
    "Save M-N",
    "Drukowanie",
    "Print",
    "Koniec",
    "Exit",
    "Skok N [kN]",
    "Grid N [kN]",
    "Skok M [kNm]",
    "Grid M [kNm]",
    "Średnica [m]",
    "Diameter [m]",
    "Otulina (a) [m]",
    "Cover (a) [m]",
    "Liczba prętów",
    "Bars number",
    "wersja 2.0",
    "version 2.0",
    "Varnela N-M, wersja 2.0\r\n"
    "Krzywe interakcji N-M przekroju kołowego żelbetowego.\r\n"
    "Program opracowała firma Orvik.\r\n"
    "Uwagi i zgłoszenia błędów prosimy przesyłać na adres:\r\n"
    "kontakt@orvik.example",
    "Varnela N-M, version 2.0\r\n"
    "N-M interaction curves of a circular reinforced-concrete section.\r\n"
    "The program was made by Orvik.\r\n"
    "Please send comments and error reports to:\r\n"
    "kontakt@orvik.example",
    "Orvik, kliknij po info",
    "Orvik, click for info",
    "gamma_C",
    "gamma_C",
    "fck [MPa]",
    "fck [MPa]",
    "fyd [MPa]",
    "fyd [MPa]",
    "Es [GPa]",
    "Es [GPa]",
    "A0 [cm2]",
    "A0 [cm2]",
    "NEd [kN]",
    "NEd [kN]",
    "MEd [kNm]",
    "MEd [kNm]",
    "wersja polska",
    "Polish version",
    "english version",
    "english version",
    "Zapisywanie danych",
    "Saving data",
    "Pliki tekstowe (*.txt);;Wszystkie pliki (*)",
    "Text files (*.txt);;All files (*)",
    "Podczas działania programu wystąpił błąd: ",
    "An error occurred while the program was running: ",
};

// kSaveButton is 3, so English reads entry 2 * 3 + 1 = 7, "Save M-N"; this needs pl to be 0 and en
// to be 1. Placeholders such as %1 stay in the text for the caller's arg().
QString napis(CaptionPair pair, TOznacz_Jezyk jezyk) {
    return QString::fromUtf8(
        tab_napisow[static_cast<std::size_t>(2 * pair + static_cast<int>(jezyk))]);
}

} // namespace varnela
