// What the tool does with input made to break it: no case dropped or merged, every output
// well-formed, an endless input refused at once, and a message that names the place.
#include <gtest/gtest.h>

#include <string>

#include "tool_process.h"

namespace varnela::test {
namespace {

// The eight section fields of a batch line, in the order diameter, cover, gamma_C, fck, fyd, Es,
// A0 and bars. It has no separator at either end, so a test puts the column name and a semicolon
// before it and the two loads after it, which makes eleven fields.
const std::string kSection = "0,5;0,05;1,4;35;435;200;2,02;8";

// Exit status 3 means the table was read and a case fails; input that cannot be read gives 1.
// Finding the row of the first line in the output shows that it was taken as a case and not
// skipped as a heading, although its numbers hold spaces: "9 000" comes out as 9000.
TEST(HostileInput, AFailingFirstCaseIsNoHeader) {
    TempDir dir;
    writeFile(dir.file("l.txt"), "LC1;9 000;1 200\nLC2;500;80\n");
    const ToolRun check = runTool({"check", "--loads", dir.file("l.txt"), "--format", "csv"});
    EXPECT_EQ(check.exitCode, 3);
    EXPECT_NE(check.out.find("\r\nLC1;9000;1200;"), std::string::npos) << check.out;

    writeFile(dir.file("b.txt"), "C1;" + kSection + ";9 000;1 200\nC2;" + kSection + ";500;80\n");
    const ToolRun batch = runTool({"batch", dir.file("b.txt"), "--format", "csv"});
    EXPECT_EQ(batch.exitCode, 3);
    EXPECT_NE(batch.out.find("\r\n1;C1;9000;1200;"), std::string::npos) << batch.out;
    // Digit groups are read in the loads only: a section text reads as the window reads it.
    writeFile(dir.file("g.txt"), "C1;1 000;0,05;1,4;35;435;200;2,02;8;1;1\n");
    EXPECT_EQ(lastLine(runTool({"batch", dir.file("g.txt")}).err),
              dir.file("g.txt") + ":1: diameter: '1 000' is not a valid floating point value");
}

TEST(HostileInput, OneColumnHasOneSection) {
    TempDir dir;
    std::string table = "C1;" + kSection + ";100;10\nC2;" + kSection + ";100;10\n";
    for (int k = 0; k < 1500; ++k) // the column comes back in a later piece of lines
        table += "F" + std::to_string(k) + ";" + kSection + ";100;10\n";
    table += "C1;0,6;0,05;1,4;35;435;200;2,02;8;100;10\nC2;" + kSection + ";1;1\n";
    writeFile(dir.file("in.txt"), table);
    const ToolRun stop = runTool({"batch", dir.file("in.txt"), "-j", "2"});
    EXPECT_EQ(stop.exitCode, 1);
    EXPECT_EQ(lastLine(stop.err),
              dir.file("in.txt") + ":1503: column 'C1' has another section on line 1");
    // With --keep-going the rows are still written, but the refused line keeps the exit status at
    // 1.
    const ToolRun going =
        runTool({"batch", dir.file("in.txt"), "--keep-going", "--format", "csv", "-j", "2"});
    EXPECT_EQ(going.exitCode, 1);
    // The refused line keeps its place in the table: its line number and column, eleven empty
    // cells, then the error in the last cell.
    EXPECT_NE(going.out.find("\r\n1503;C1;" + std::string(11, ';') +
                             "error: column 'C1' has another section on line 1\r\n"),
              std::string::npos);
    EXPECT_NE(going.out.find("\r\nC1;1;"), std::string::npos);
    EXPECT_NE(going.out.find(";error on line 1503\r\n"), std::string::npos);

    // Within one piece, next to each other or apart.
    writeFile(dir.file("near.txt"), "C1;" + kSection + ";1;1\nC1;" + kSection + ";2;2\n" +
                                        "C1;0,6;0,05;1,4;35;435;200;2,02;8;1;1\n");
    EXPECT_EQ(lastLine(runTool({"batch", dir.file("near.txt")}).err),
              dir.file("near.txt") + ":3: column 'C1' has another section on line 1");
    writeFile(dir.file("apart.txt"), "C1;" + kSection + ";1;1\nC2;" + kSection + ";2;2\n" +
                                         "C1;0,5;0,05;1,4;35;435;200;2,02;10;1;1\n");
    // Here only the last section field differs, 10 bars against 8, and C2 stands between the two
    // lines of C1.
    EXPECT_EQ(lastLine(runTool({"batch", dir.file("apart.txt")}).err),
              dir.file("apart.txt") + ":3: column 'C1' has another section on line 1");
}

// The first line still has eleven fields, because an extra 1 after the 8 makes up for the
// semicolon lost to \x1f. A count of fields cannot catch it, so the character itself must be
// refused.
TEST(HostileInput, FieldsCannotRunIntoEachOther) {
    TempDir dir;
    // With a unit separator the texts once shifted into a good section.
    writeFile(dir.file("in.txt"), "C1;0,5\x1f"
                                  "0,05;1,4;35;435;200;2,02;8;1;100;10\n");
    const ToolRun r = runTool({"batch", dir.file("in.txt")});
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_EQ(lastLine(r.err),
              dir.file("in.txt") + ":1: the diameter field holds a control character (\\x1f)");
    // The carriage return stands inside the name, so it cannot pass for part of a line ending. The
    // message shows it as an escape, not raw.
    writeFile(dir.file("cr.txt"), "C\r1;" + kSection + ";1;1\n");
    EXPECT_EQ(lastLine(runTool({"batch", dir.file("cr.txt")}).err),
              dir.file("cr.txt") + ":1: the column field holds a control character (\\r)");
}

// A cell that holds a quote is enclosed in quotes and each inner quote is doubled, so say "a"
// becomes "say ""a""".
TEST(HostileInput, CsvCellsAreQuoted) {
    TempDir dir;
    writeFile(dir.file("l.txt"), "say \"a\";1000;100\n");
    const ToolRun check = runTool({"check", "--loads", dir.file("l.txt"), "--format", "csv"});
    EXPECT_NE(check.out.find("\r\n\"say \"\"a\"\"\";1000;100;"), std::string::npos) << check.out;
    // In the design table the case name is the last cell, so the line ending follows its closing
    // quote.
    const ToolRun design = runTool({"design", "--loads", dir.file("l.txt"), "--format", "csv"});
    EXPECT_NE(design.out.find(";\"say \"\"a\"\"\"\r\n"), std::string::npos) << design.out;
    // Quotes in the input are plain characters of the name: the column is "C" with its quotes, and
    // both its case row and its column row must escape them.
    writeFile(dir.file("b.txt"), "\"C\";" + kSection + ";100;10\n");
    const ToolRun batch = runTool({"batch", dir.file("b.txt"), "--format", "csv"});
    EXPECT_NE(batch.out.find("\r\n1;\"\"\"C\"\"\";100;10;"), std::string::npos) << batch.out;
    EXPECT_NE(batch.out.find("\r\n\"\"\"C\"\"\";1;"), std::string::npos) << batch.out;
}

TEST(HostileInput, TextThatIsNotUtf8IsRefusedWithItsLine) {
    TempDir dir;
    // The byte 0xFF never occurs in UTF-8. The literal is split after it because C is a hex digit
    // and would be read as part of the escape.
    writeFile(dir.file("l.txt"), "A;1;2\nL\xff"
                                 "C;1000;100\n");
    EXPECT_EQ(lastLine(runTool({"check", "--loads", dir.file("l.txt"), "--format", "json"}).err),
              dir.file("l.txt") + ":2: the text is not UTF-8");
    writeFile(dir.file("b.txt"), "L\xff"
                                 "C;" +
                                     kSection + ";1;1\n");
    EXPECT_EQ(lastLine(runTool({"batch", dir.file("b.txt"), "--format", "json"}).err),
              dir.file("b.txt") + ":1: the text is not UTF-8");
    // The length 6 is needed: without it the string would end at the first zero byte. FF FE is the
    // UTF-16 byte order mark, and the message must name that encoding, not just say that the text
    // is not UTF-8.
    writeFile(dir.file("w.txt"), std::string("\xff\xfe"
                                             "C\0;\0",
                                             6));
    EXPECT_EQ(lastLine(runTool({"batch", dir.file("w.txt")}).err),
              dir.file("w.txt") + ":1: UTF-16 is not read; save as UTF-8");
    EXPECT_EQ(lastLine(runTool({"check", "--loads", dir.file("w.txt")}).err),
              dir.file("w.txt") + ":1: UTF-16 is not read; save as UTF-8");
}

TEST(HostileInput, AnEndlessLineEndsAtOnce) {
    // /dev/zero never ends: read whole, it would take every byte of memory.
    EXPECT_EQ(lastLine(runTool({"check", "--loads", "/dev/zero"}).err),
              "/dev/zero:1: the line is longer than 64 KiB");
    EXPECT_EQ(lastLine(runTool({"batch", "/dev/zero"}).err),
              "/dev/zero:1: the line is longer than 64 KiB");
    // A project is read whole, up to more than any project holds.
    EXPECT_EQ(lastLine(runTool({"check", "--project", "/dev/zero"}).err),
              "/dev/zero: the file is larger than 256 MiB");
    TempDir dir;
    // 70000 characters exceed the 65536 of 64 KiB, and the good first line shows that the limit is
    // kept on later lines too.
    writeFile(dir.file("b.txt"), "C1;" + kSection + ";1;1\n" + std::string(70000, 'x') + "\n");
    EXPECT_EQ(lastLine(runTool({"batch", dir.file("b.txt")}).err),
              dir.file("b.txt") + ":2: the line is longer than 64 KiB");
    // One item and 64 more make 65, one over the limit. This is a fault of the command line, so
    // the exit status is 2, not 1.
    const std::string many = [] {
        std::string list = "16";
        for (int k = 0; k < 64; ++k)
            list += ":16";
        return list;
    }();
    const ToolRun design = runTool({"design", "--load", "A;100;10", "--bar-diameters", many});
    EXPECT_EQ(design.exitCode, 2);
    EXPECT_NE(design.err.find("--bar-diameters takes at most 64 items"), std::string::npos);
}

TEST(HostileInput, MessagesNameThePlaceAndEchoShort) {
    TempDir dir;
    // Fifty digits stand before a terminal sequence that clears the screen. The echo stops after
    // 40 characters, so the sequence does not reach the message.
    writeFile(dir.file("l.txt"), "A;" + std::string(50, '1') + "\x1b[2J;0\n");
    EXPECT_EQ(lastLine(runTool({"check", "--loads", dir.file("l.txt")}).err),
              dir.file("l.txt") + ":1: '" + std::string(40, '1') + "…' is not a number (NEd)");
    const std::string project = [] {
        return std::string("{\"format\": \"varnela-project\", \"version\": 1, \"section\": "
                           "{\"diameter\": \"0.6\", \"cover\": \"0,05\", \"gamma_C\": \"1,4\", "
                           "\"fck\": \"35\", \"fyd\": \"435\", \"Es\": \"200\", \"A0\": \"2,02\", "
                           "\"bars\": \"BARS\"}, \"diagram\": {\"step_N\": \"1000\", \"step_M\": "
                           "\"100\", \"NEd\": \"0\", \"MEd\": \"0\"}, \"language\": \"pl\", "
                           "\"check\": {\"min_eccentricity\": true, \"show_on_diagram\": false}, "
                           "\"loads\": [{\"name\": \"A\", \"NEd\": \"100\", \"MEd\": \"10\"}]}");
    }();
    // Works on a copy, so the template keeps its BARS mark for the next call. The search is
    // case-sensitive and passes over the key "bars".
    auto withBars = [&](const std::string& bars) {
        std::string p = project;
        return p.replace(p.find("BARS"), 4, bars);
    };
    // A valid bar count leaves the diameter, written with a point instead of a comma, as the field
    // to be refused.
    writeFile(dir.file("column.varnela"), withBars("4"));
    EXPECT_EQ(lastLine(runTool({"check", "--project", dir.file("column.varnela")}).err),
              dir.file("column.varnela") +
                  ": section.diameter: '0.6' is not a valid floating point value");
    // The command line's text is not the project's.
    EXPECT_EQ(
        lastLine(
            runTool({"check", "--project", dir.file("column.varnela"), "--diameter", "0.7m"}).err),
        "'0.7m' is not a valid floating point value");
    // Bar counts as the window's spinner reads them.
    for (const char* four : {"04", " 4", "+4"}) {
        std::string p = withBars(four);
        // The diameter is made readable first, so that the bar count alone decides the result.
        p.replace(p.find("0.6"), 3, "0,5");
        writeFile(dir.file("four.varnela"), p);
        EXPECT_EQ(runTool({"check", "--project", dir.file("four.varnela")}).exitCode, 0) << four;
    }
    std::string p = withBars("x");
    p.replace(p.find("0.6"), 3, "0,5");
    writeFile(dir.file("x.varnela"), p);
    // The message names the project file and lists the counts that are accepted.
    EXPECT_EQ(lastLine(runTool({"check", "--project", dir.file("x.varnela")}).err),
              dir.file("x.varnela") + ": the project's bar count 'x' is not 4, 6, 8, 10 or 12");
}

} // namespace
} // namespace varnela::test
