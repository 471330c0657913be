// Reading a batch table piece by piece: every case line once, with its line number, whatever
// the size of the pieces and of the blocks read; the byte-order mark, the comments before the
// first case and the header skipped.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "batch_input.h"
#include "tool_process.h"

namespace varnela::cli {
namespace {

struct ReadLine {
    std::size_t line;
    std::string column, error;
};

std::vector<ReadLine> readAll(const std::string& path, std::size_t pieceLines) {
    TableReader reader(path, isBatchHeaderLine);
    std::vector<ReadLine> lines;
    while (const std::optional<TablePiece> piece = reader.next(pieceLines))
        for (const BatchLine& b : readBatchPiece(*piece))
            lines.push_back({b.line, b.column, b.error});
    return lines;
}

TEST(BatchInput, EveryCaseOnceWithItsLineNumberWhateverThePieces) {
    // More than one block of the reader, CR LF line ends, comments and blank lines among the
    // cases, no line end after the last one.
    std::string table = "\xEF\xBB\xBF# a comment first\r\n\r\n"
                        "column;diameter;cover;gamma_C;fck;fyd;Es;A0;bars;NEd;MEd\r\n";
    std::vector<std::size_t> expected;
    std::size_t line = 3;
    for (int k = 0; k < 9000; ++k) {
        table += "C" + std::to_string(k) + ";0,5;0,05;1,4;35;435;200;2,02;8;" + std::to_string(k) +
                 ";" + std::string(40, '0') + "1";
        table += k + 1 < 9000 && k % 1000 != 999 ? "\r\n" : "";
        expected.push_back(++line);
        if (k % 1000 == 999 && k + 1 < 9000) {
            table += "\r\n# every thousand\r\n\r\n";
            line += 2;
        }
    }
    ASSERT_GT(table.size(), std::size_t{1} << 19);
    test::TempDir dir;
    test::writeFile(dir.file("in.txt"), table);
    for (const std::size_t pieceLines : {1u, 7u, 1024u, 100000u}) {
        const std::vector<ReadLine> lines = readAll(dir.file("in.txt"), pieceLines);
        ASSERT_EQ(lines.size(), expected.size()) << pieceLines;
        for (std::size_t k = 0; k < lines.size(); ++k) {
            ASSERT_EQ(lines[k].line, expected[k]) << pieceLines << ' ' << k;
            ASSERT_EQ(lines[k].column, "C" + std::to_string(k));
            ASSERT_EQ(lines[k].error, "");
        }
    }
}

TEST(BatchInput, OnlyTheFirstLineThatIsNotACommentCanBeAHeader) {
    test::TempDir dir;
    // No header: the first line is a case (and its byte-order mark is dropped).
    test::writeFile(dir.file("cases.txt"), "\xEF\xBB\xBFS;0,5;0,05;1,4;35;435;200;2,02;8;1;2\n"
                                           "S;0,5;0,05;1,4;35;435;200;2,02;8;3;4\n");
    const std::vector<ReadLine> cases = readAll(dir.file("cases.txt"), 1024);
    ASSERT_EQ(cases.size(), 2u);
    EXPECT_EQ(cases[0].column, "S");
    EXPECT_EQ(cases[0].error, "");
    // A second header-like line is a bad case, not a header.
    test::writeFile(dir.file("headers.txt"),
                    "a;b;c;d;e;f;g;h;i;NEd;MEd\na;b;c;d;e;f;g;h;i;NEd;MEd\n");
    const std::vector<ReadLine> bad = readAll(dir.file("headers.txt"), 1024);
    ASSERT_EQ(bad.size(), 1u);
    EXPECT_EQ(bad[0].line, 2u);
    EXPECT_NE(bad[0].error, "");
    // Nothing but comments: no pieces.
    test::writeFile(dir.file("comments.txt"), "# one\n\n  # two\n");
    EXPECT_TRUE(readAll(dir.file("comments.txt"), 1024).empty());
}

} // namespace
} // namespace varnela::cli
