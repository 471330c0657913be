/*
 * Builds one line of text about the load cases that got no rating. unratedCasesText walks cases
 * and results side by side by row, lists the first few with a reason cut by shortReason, and goes
 * on counting the rest. The final count then picks the plural form through unratedCountForm.
 */
#include "unrated_cases_text.h"

#include <QStringList>

#include "check_words.h"
#include "qt_files.h"

namespace varnela {

CaptionPair unratedCountForm(std::size_t count, TOznacz_Jezyk jezyk) {
    if (count == 1) return kUnratedOneCase;
    if (jezyk == TOznacz_Jezyk::en) return kUnratedManyCases;
    // 22 gives units 2 and tens 2, so few; 12 and 112 give tens 1, so many; 21 has units 1 and is
    // many too.
    const std::size_t units = count % 10, tens = count % 100 / 10;
    return units >= 2 && units <= 4 && tens != 1 ? kUnratedFewCases : kUnratedManyCases;
}

QString shortReason(const QString& reason) {
    const QString text = reason.simplified();
    if (text.size() <= kUnratedReasonLength) return text;
    // Room for the "…"; a word's end in the second half, else the characters that fit.
    qsizetype cut = kUnratedReasonLength - 1;
    // With the limit of 40 the cut starts at 39: a last space at 30 moves it there, while one at
    // 12 is below 20 and is passed over, leaving 39 characters and the ellipsis.
    const qsizetype space = text.lastIndexOf(' ', cut);
    if (space >= kUnratedReasonLength / 2)
        cut = space;
    else if (text.at(cut).isLowSurrogate())
        --cut; // never half a character
    QString shown = text.left(cut);
    while (!shown.isEmpty() && QStringLiteral(" ,;:.").contains(shown.back()))
        shown.chop(1);
    return shown + QStringLiteral("…");
}

QString unratedCasesText(const std::vector<ProjectLoad>& cases,
                         const std::vector<CaseResult>& results, TOznacz_Jezyk jezyk) {
    std::size_t count = 0;
    QStringList listed;
    for (std::size_t row = 0; row < results.size() && row < cases.size(); ++row) {
        const CaseResult& r = results[row];
        if (r.rating || (!r.notANumber && r.error.empty())) continue; // rated, or blank
        // Cases past the limit still count: with five unrated, three are listed and the caption
        // says 5.
        if (++count > kUnratedCasesListed) continue;
        const QString why =
            shortReason(r.notANumber ? fromUtf8(unreadCaseText(r, jezyk)) : fromUtf8(r.error));
        const QString line = QString::number(row + 1);
        const std::string& name = cases[row].name;
        listed << (name.empty() ? napis(kUnratedNamelessCase, jezyk).arg(line, why)
                                : napis(kUnratedCase, jezyk).arg(fromUtf8(name), line, why));
    }
    if (count == 0) return {};
    if (count > kUnratedCasesListed) listed << QStringLiteral("…");
    return napis(unratedCountForm(count, jezyk), jezyk)
        .arg(QString::number(count), listed.join(QStringLiteral(", ")));
}

} // namespace varnela
