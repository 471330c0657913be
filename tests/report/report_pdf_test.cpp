// The report as a PDF: A4 pages numbered "x of y", every font embedded as TrueType, no
// bitmap anywhere (the diagram is vectors), and its text, Polish letters included, read back.
#include <gtest/gtest.h>

#include <QByteArray>
#include <QRectF>
#include <QRegularExpression>

#include <algorithm>
#include <cmath>
#include <optional>
#include <sstream>
#include <vector>

#include "report_content.h"
#include "report_fixture.h"
#include "report_pdf.h"
#include "tool_process.h"

namespace varnela::test {
namespace {

QByteArray pdfOf(const ProjectData& project, TOznacz_Jezyk language) {
    return report::reportPdf(
        report::reportContent(project, "column.varnela", language, "2026-05-04"));
}

TEST(ReportPdf, A4PagesFontsEmbeddedNoBitmaps) {
    const QByteArray pdf = pdfOf(plainProject(), TOznacz_Jezyk::pl);
    ASSERT_TRUE(pdf.startsWith("%PDF-"));
    // A4: 595 x 842 points (210 x 297 mm).
    const QRegularExpression media(R"(/MediaBox \[0 0 595(\.0*)? 842(\.0*)?\])");
    EXPECT_TRUE(media.match(QString::fromLatin1(pdf)).hasMatch());
    EXPECT_FALSE(pdf.contains("/Subtype /Image"));
    EXPECT_FALSE(pdf.contains("/Type3"));
    // Every font descriptor carries its TrueType program.
    EXPECT_GT(pdf.count("/FontDescriptor"), 0);
    EXPECT_EQ(pdf.count("/FontFile2"), pdf.count("/Type /FontDescriptor"));
}

TEST(ReportPdf, TextReadsBackInBothLanguages) {
    TempDir dir;
    const struct {
        TOznacz_Jezyk language;
        std::vector<std::string> phrases;
    } cases[] = {
        {TOznacz_Jezyk::pl,
         {"Słup S-1: żółć, ąćęłńóśźż", "strona 1 z ", "Przekrój i materiały", "Wynik",
          "nie spełnia"}},
        // Letters without ligatures, so that a search finds "file" and "effects".
        {TOznacz_Jezyk::en,
         {"page 1 of ", "Section and materials", "Governing case: ", "fails", "file",
          "0,8·x at 0,9·fcd"}},
    };
    for (const auto& c : cases) {
        const std::string file = dir.file("report.pdf");
        const QByteArray pdf = pdfOf(plainProject(), c.language);
        writeFile(file, pdf.toStdString());
        const std::optional<std::string> text = poppler("pdftotext", {"-enc", "UTF-8", file, "-"});
        if (!text) GTEST_SKIP() << "pdftotext is not installed";
        for (const std::string& phrase : c.phrases)
            EXPECT_NE(text->find(phrase), std::string::npos) << phrase << "\n" << *text;
        for (const char* ligature : {"\uFB00", "\uFB01", "\uFB02", "\uFB03", "\uFB04"})
            EXPECT_EQ(text->find(ligature), std::string::npos) << *text;
        const std::optional<std::string> fonts = poppler("pdffonts", {file});
        ASSERT_TRUE(fonts);
        EXPECT_NE(fonts->find("DejaVuSans"), std::string::npos) << *fonts;
        // pdffonts: name, type, encoding, emb, sub, uni, object: every font embedded.
        std::istringstream lines(*fonts);
        std::string line;
        std::getline(lines, line);
        std::getline(lines, line);
        const QRegularExpression embedded(R"(\s(yes|no)\s+(yes|no)\s+(yes|no)\s+\d+\s+\d+$)");
        while (std::getline(lines, line)) {
            const QRegularExpressionMatch m = embedded.match(QString::fromStdString(line));
            ASSERT_TRUE(m.hasMatch()) << line;
            EXPECT_EQ(m.captured(1), "yes") << line;
        }
    }
}

// The page count in the foot of each page is the document's: a hundred cases take pages.
// A long title, with spaces or without, wraps within the margins at the top and is shortened
// in the footer: no word of any page reaches past the text area (20 mm each side of A4).
TEST(ReportPdf, LongTitlesStayWithinTheMargins) {
    for (const std::string& title :
         {std::string(118, 'x'),
          std::string(
              "Słup S1 w osi A/12 kondygnacji nadziemnej, obciążenia z kombinacji podstawowej "
              "wg PN-EN 1990, sprawdzenie nośności")}) {
        SCOPED_TRACE(title);
        ProjectData project = plainProject();
        project.title = title;
        TempDir dir;
        const std::string file = dir.file("long.pdf");
        const QByteArray pdf = pdfOf(project, TOznacz_Jezyk::pl);
        writeFile(file, pdf.toStdString());
        const std::optional<std::string> boxes =
            poppler("pdftotext", {"-bbox", "-enc", "UTF-8", file, "-"});
        if (!boxes) GTEST_SKIP() << "pdftotext is not installed";
        const double left = 20 / 25.4 * 72, right = 595 - left;
        const QRegularExpression word(
            R"re(<word xMin="([0-9.]+)" yMin="[0-9.]+" xMax="([0-9.]+)")re");
        int words = 0;
        for (auto m = word.globalMatch(QString::fromStdString(*boxes)); m.hasNext(); ++words) {
            const QRegularExpressionMatch w = m.next();
            EXPECT_GE(w.captured(1).toDouble(), left - 0.5) << w.captured(0).toStdString();
            EXPECT_LE(w.captured(2).toDouble(), right + 0.5) << w.captured(0).toStdString();
        }
        EXPECT_GT(words, 100);
    }
}

// A word of a page as pdftotext -bbox gives it, in points from the page's top left.
struct PageWord {
    QRectF box;
    QString text;
};

// The words of each page of a PDF file, in reading order or in the order they are drawn;
// nothing when pdftotext is not installed.
std::optional<std::vector<std::vector<PageWord>>> pageWords(const std::string& file,
                                                            bool drawingOrder = false) {
    std::vector<std::string> args{"-bbox", "-enc", "UTF-8", file, "-"};
    if (drawingOrder) args.insert(args.begin(), "-raw");
    const std::optional<std::string> boxes = poppler("pdftotext", args);
    if (!boxes) return std::nullopt;
    std::vector<std::vector<PageWord>> pages;
    const QRegularExpression tag(
        R"re(<page |<word xMin="([0-9.]+)" yMin="([0-9.]+)" xMax="([0-9.]+)" yMax="([0-9.]+)">([^<]*)</word>)re");
    for (auto m = tag.globalMatch(QString::fromStdString(*boxes)); m.hasNext();) {
        const QRegularExpressionMatch w = m.next();
        if (w.captured(0) == "<page ") {
            pages.emplace_back();
            continue;
        }
        const QPointF topLeft(w.captured(1).toDouble(), w.captured(2).toDouble());
        const QPointF bottomRight(w.captured(3).toDouble(), w.captured(4).toDouble());
        if (!pages.empty()) pages.back().push_back({QRectF(topLeft, bottomRight), w.captured(5)});
    }
    return pages;
}

// The cases of the plain project under the given names, each failing as the fourth does, or
// beyond the axial capacity of the section (the longest verdict), or passing; with the column
// data and end moments, the table shows every column it has.
ProjectData namedCases(const std::vector<std::string>& names, bool everyColumn) {
    ProjectData project = everyColumn ? slenderProject() : plainProject();
    project.loads.clear();
    const ProjectLoad kinds[] = {{"", "1500", "120"}, {"", "100000", "50"}, {"", "3000", "900"}};
    for (std::size_t k = 0; k < names.size(); ++k) {
        ProjectLoad load = kinds[k % 3];
        load.name = names[k];
        if (everyColumn && k % 2 == 0) {
            load.ends = ProjectEndMoments{load.MEd, "-" + load.MEd, "20", "-10"};
            load.MEd.clear();
        }
        project.loads.push_back(load);
    }
    return project;
}

// Names of 1, 22, 44 and 60 letters, the last without a space, many of them, failing or
// not, in both languages and with every column of the cases' table: no word of any page
// runs past the text area or into another, nothing is left out of a name, and no text is
// smaller than 7,5 points.
TEST(ReportPdf, TablesFitThePageAtSevenAndAHalfPoints) {
    const std::vector<std::string> names = {
        "A", "Kombinacja obciążeń 12", "Kombinacja obciążeń 12, wiatr z lewej, śnieg",
        "KombinacjaObciazenStalychIZmiennychWiatrZLewejSniegNaDachu12"};
    ASSERT_EQ(QString::fromStdString(names[1]).size(), 22);
    ASSERT_EQ(QString::fromStdString(names[2]).size(), 44);
    ASSERT_EQ(QString::fromStdString(names[3]).size(), 60);
    std::vector<std::string> many;
    for (int k = 0; k < 60; ++k)
        many.push_back(names[static_cast<std::size_t>(k) % names.size()] + " " +
                       std::to_string(k + 1));
    const struct {
        const char* what;
        ProjectData project;
    } cases[] = {
        {"four names", namedCases(names, false)},
        {"every column", namedCases(names, true)},
        {"many cases", namedCases(many, true)},
        {"one long name", namedCases({names[3]}, false)},
    };
    // pdftotext's box of a word of DejaVu Sans is 1,164 times its size high (ascent 0,928
    // and descent 0,236 of the em).
    const double smallest = 7.5 * 1.164;
    const double left = 20 / 25.4 * 72, right = 595 - left;
    TempDir dir;
    for (const auto& c : cases)
        for (const TOznacz_Jezyk language : {TOznacz_Jezyk::pl, TOznacz_Jezyk::en}) {
            SCOPED_TRACE(std::string(c.what) + (language == TOznacz_Jezyk::pl ? " pl" : " en"));
            const std::string file = dir.file("fit.pdf");
            writeFile(file, pdfOf(c.project, language).toStdString());
            const auto pages = pageWords(file);
            if (!pages) GTEST_SKIP() << "pdftotext is not installed";
            ASSERT_FALSE(pages->empty());
            for (std::size_t p = 0; p < pages->size(); ++p) {
                const std::vector<PageWord>& words = (*pages)[p];
                for (std::size_t i = 0; i < words.size(); ++i) {
                    const PageWord& w = words[i];
                    const std::string at =
                        "page " + std::to_string(p + 1) + " \"" + w.text.toStdString() + "\"";
                    EXPECT_GE(w.box.left(), left - 0.5) << at;
                    EXPECT_LE(w.box.right(), right + 0.5) << at;
                    EXPECT_GE(w.box.height(), smallest - 0.01) << at;
                    // Boxes may touch, a line's foot on the next line's head.
                    for (std::size_t j = i + 1; j < words.size(); ++j) {
                        const QRectF both = w.box.intersected(words[j].box);
                        EXPECT_FALSE(both.width() > 0.05 && both.height() > 0.05)
                            << at << " meets \"" << words[j].text.toStdString() << "\"";
                    }
                }
            }
            // Each name whole, its lines one after another as they are drawn.
            QString raw =
                QString::fromStdString(*poppler("pdftotext", {"-raw", "-enc", "UTF-8", file, "-"}));
            raw.remove(QRegularExpression(R"(\s)"));
            for (const ProjectLoad& load : c.project.loads)
                EXPECT_TRUE(raw.contains(QString::fromStdString(load.name).remove(' ')))
                    << load.name;
        }
}

// A text of 1000 characters, its letters shifted by `shift` so that no two texts share a
// stretch, with a space after every six letters or none.
std::string thousandCharacters(int shift, bool spaces) {
    std::string text;
    for (int k = 0; k < 1000; ++k)
        text += spaces && k % 7 == 6 ? ' ' : static_cast<char>('a' + (k + 3 * shift) % 26);
    return text;
}

QString withoutSpaces(QString text) {
    return text.remove(QRegularExpression(R"(\s)"));
}

// Texts as long as a project holds, in the title, every text of the title block and the
// cases' names, with spaces and without: every word of every page lies in the text area and
// clear of the footer, no two words meet, each text stands whole (the element on page 1; the
// footer shortens it), and every footer holds the job and the revision whole.
TEST(ReportPdf, TextsOfAThousandCharactersStayOnThePage) {
    const double left = 20 / 25.4 * 72, right = 595 - left;
    const double top = 15 / 25.4 * 72, bottom = 842 - 12 / 25.4 * 72;
    const double footerLine = 7.5 * 1.164; // the height of a line of 7,5 points
    TempDir dir;
    for (const bool spaces : {false, true}) {
        SCOPED_TRACE(spaces ? "with spaces" : "without spaces");
        ProjectData project = plainProject();
        project.title = thousandCharacters(0, spaces);
        int shift = 1;
        for (const TitleBlockKey& k : kTitleBlockKeys)
            project.titleBlock.*k.text = thousandCharacters(shift++, spaces);
        for (ProjectLoad& load : project.loads)
            load.name = thousandCharacters(shift++, spaces);
        const std::string file = dir.file("long.pdf");
        writeFile(file, pdfOf(project, TOznacz_Jezyk::pl).toStdString());
        const auto pages = pageWords(file, true);
        if (!pages) GTEST_SKIP() << "pdftotext is not installed";
        QString body;
        for (std::size_t p = 0; p < pages->size(); ++p) {
            const std::vector<PageWord>& words = (*pages)[p];
            // The footer: the page number's line at the foot and the lines right above it.
            double footerTop = 0;
            for (const PageWord& w : words)
                footerTop = std::max(footerTop, w.box.top());
            for (bool more = true; more;) {
                more = false;
                for (const PageWord& w : words)
                    if (std::abs(footerTop - footerLine - w.box.top()) < 0.1) {
                        footerTop = w.box.top();
                        more = true;
                        break;
                    }
            }
            QString footer;
            for (std::size_t i = 0; i < words.size(); ++i) {
                const PageWord& w = words[i];
                const std::string at =
                    "page " + std::to_string(p + 1) + " \"" + w.text.toStdString() + "\"";
                EXPECT_GE(w.box.left(), left - 0.5) << at;
                EXPECT_LE(w.box.right(), right + 0.5) << at;
                EXPECT_GE(w.box.top(), top - 0.5) << at;
                EXPECT_LE(w.box.bottom(), bottom + 0.5) << at;
                if (w.box.top() >= footerTop - 0.01)
                    footer += w.text;
                else
                    EXPECT_LE(w.box.bottom(), footerTop - 10) << at << " reaches the footer";
                if (w.box.top() < footerTop - 0.01) body += w.text;
                for (std::size_t j = i + 1; j < words.size(); ++j) {
                    const QRectF both = w.box.intersected(words[j].box);
                    EXPECT_FALSE(both.width() > 0.05 && both.height() > 0.05)
                        << at << " meets \"" << words[j].text.toStdString() << "\"";
                }
            }
            EXPECT_TRUE(footer.contains(withoutSpaces(QString::fromStdString(
                project.titleBlock.job + "·…·rewizja" + project.titleBlock.revision))))
                << "page " << p + 1 << ": " << footer.toStdString();
        }
        EXPECT_GT(pages->size(), 2u);
        std::vector<std::string> texts{project.title};
        for (const TitleBlockKey& k : kTitleBlockKeys)
            texts.push_back(project.titleBlock.*k.text);
        for (const ProjectLoad& load : project.loads)
            texts.push_back(load.name);
        for (const std::string& text : texts)
            EXPECT_TRUE(body.contains(withoutSpaces(QString::fromStdString(text))))
                << text.substr(0, 30);
    }
}

// With design data: the design data, the sketch as vectors with its labels read back, clear
// of each other and of every other word of the page, and the Detailing part with the warning
// of a check not met.
TEST(ReportPdf, DesignDataSketchAndDetailing) {
    DesignTexts texts = designProject().design.value();
    texts[DesignField::cnom] = "20";
    const ProjectData project = designProject(texts);
    const struct {
        TOznacz_Jezyk language;
        std::vector<std::string> phrases;
    } cases[] = {
        {TOznacz_Jezyk::pl,
         {"Dane projektowe", "8 Ø20", "cnom = 20", "a = 38", "D = 500", "strzemiona Ø8",
          "Konstrukcja zbrojenia (EN 1992-1-1)", "Konstrukcja zbrojenia niespełniona: 4.4.1.2"}},
        {TOznacz_Jezyk::en,
         {"Design data", "8 Ø20", "cnom = 20", "a = 38", "D = 500", "links Ø8",
          "Detailing (EN 1992-1-1)", "Detailing not met: 4.4.1.2(3)", "not met"}},
    };
    TempDir dir;
    for (const auto& c : cases) {
        const std::string file = dir.file("design.pdf");
        const QByteArray pdf = pdfOf(project, c.language);
        EXPECT_FALSE(pdf.contains("/Subtype /Image"));
        writeFile(file, pdf.toStdString());
        const std::optional<std::string> text = poppler("pdftotext", {"-enc", "UTF-8", file, "-"});
        if (!text) GTEST_SKIP() << "pdftotext is not installed";
        for (const std::string& phrase : c.phrases)
            EXPECT_NE(text->find(phrase), std::string::npos) << phrase << "\n" << *text;
        const auto pages = pageWords(file);
        ASSERT_TRUE(pages && !pages->empty());
        const std::vector<PageWord>& words = pages->front();
        for (std::size_t i = 0; i < words.size(); ++i)
            for (std::size_t j = i + 1; j < words.size(); ++j) {
                const QRectF both = words[i].box.intersected(words[j].box);
                EXPECT_FALSE(both.width() > 0.05 && both.height() > 0.05)
                    << words[i].text.toStdString() << " meets " << words[j].text.toStdString();
            }
    }
}

// The fire resistance part read back: its heading, the terms with their clauses, the verdict.
TEST(ReportPdf, FireResistance) {
    const struct {
        TOznacz_Jezyk language;
        std::vector<std::string> phrases;
    } cases[] = {
        {TOznacz_Jezyk::pl,
         {"Odporność ogniowa (EN 1992-1-2, 5.3.2, metoda A)", "(5.8a)", "Rηfi = 83·(1 − μfi",
          "(5.8e)", "Rn = 12 (n = 8 > 4)", "(5.7)", "wymagane 120 min: niespełnione",
          "Przekrój nie spełnia warunków: jedyny przypadek spełnia nośność; odporność ogniowa"}},
        {TOznacz_Jezyk::en,
         {"Fire resistance (EN 1992-1-2, 5.3.2, method A)", "(5.8b)", "Ra = 1,60·(a − 30)",
          "(5.8d)", "Rb = 0,09·b' = 36,00", "120 min required: not met",
          "The section fails: its one case passes; fire resistance R120 not met"}},
    };
    TempDir dir;
    for (const auto& c : cases) {
        const std::string file = dir.file("fire.pdf");
        writeFile(file, pdfOf(fireProject("R120"), c.language).toStdString());
        const std::optional<std::string> text = poppler("pdftotext", {"-enc", "UTF-8", file, "-"});
        if (!text) GTEST_SKIP() << "pdftotext is not installed";
        for (const std::string& phrase : c.phrases)
            EXPECT_NE(text->find(phrase), std::string::npos) << phrase << "\n" << *text;
    }
}

// Every page numbered of the count, its footer filing it by job, element and revision.
TEST(ReportPdf, EveryPageNumberedOfTheCount) {
    ProjectData project = plainProject();
    project.titleBlock = {"2026/117", "S1", "A. Nowak", "J. Kowalska", "C", "2026-12-18"};
    project.loads.clear();
    for (int k = 0; k < 100; ++k)
        project.loads.push_back({"LC" + std::to_string(k + 1), std::to_string(100 + 30 * k), "80"});
    TempDir dir;
    const std::string file = dir.file("report.pdf");
    writeFile(file, pdfOf(project, TOznacz_Jezyk::en).toStdString());
    const std::optional<std::string> info = poppler("pdfinfo", {file});
    if (!info) GTEST_SKIP() << "pdfinfo is not installed";
    const QRegularExpressionMatch pages =
        QRegularExpression(R"(Pages:\s+(\d+))").match(QString::fromStdString(*info));
    ASSERT_TRUE(pages.hasMatch());
    const int count = pages.captured(1).toInt();
    EXPECT_GE(count, 3);
    const std::string text = *poppler("pdftotext", {"-enc", "UTF-8", file, "-"});
    for (int k = 1; k <= count; ++k)
        EXPECT_NE(text.find("page " + std::to_string(k) + " of " + std::to_string(count)),
                  std::string::npos)
            << k;
    std::size_t footers = 0;
    for (std::size_t at = text.find("2026/117 · S1 · revision C"); at != std::string::npos;
         at = text.find("2026/117 · S1 · revision C", at + 1))
        ++footers;
    EXPECT_EQ(footers, static_cast<std::size_t>(count));
    EXPECT_NE(text.find("checked by"), std::string::npos);
    EXPECT_NE(text.find("LC100"), std::string::npos);
}

} // namespace
} // namespace varnela::test
