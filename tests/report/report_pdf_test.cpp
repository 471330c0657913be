// The report as a PDF: A4 pages numbered "x of y", every font embedded as TrueType, no
// bitmap anywhere (the diagram is vectors), and its text, Polish letters included, read back.
#include <gtest/gtest.h>

#include <QByteArray>
#include <QRegularExpression>

#include <sstream>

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

TEST(ReportPdf, EveryPageNumberedOfTheCount) {
    ProjectData project = plainProject();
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
    EXPECT_NE(text.find("LC100"), std::string::npos);
}

} // namespace
} // namespace varnela::test
