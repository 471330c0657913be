// The save button: the dialog step replaced, the file read back byte for byte.
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QTemporaryDir>

#include <sys/resource.h>

#include <cerrno>
#include <csignal>
#include <cstring>

#include "number_format.h"
#include "results_format.h"
#include "window_fixture.h"

namespace varnela::test {
namespace {

// Saving needs curves: each test starts after a calculation of the start section, except
// where it says otherwise.
class ResultsFileTest : public WindowTest {
  protected:
    void SetUp() override {
        WindowTest::SetUp();
        ASSERT_TRUE(dir.isValid());
        click(ui().btn_Oblicz_);
        calculated = QByteArray::fromStdString(
            formatResults(ui().stan.moment1, ui().stan.sila1, ui().stan.moment2, ui().stan.sila2));
    }

    QString path(const QString& name) const { return dir.filePath(name); }

    // Clicks the save button; the dialog "returns" the given name (empty: cancelled).
    void saveAs(const QString& name) {
        ui().runSaveDialog = [this, name](QFileDialog& dialog) {
            ++dialogsShown;
            offered = dialog.selectedFiles().value(0);
            return name;
        };
        click(ui().btn_ZapiszMN_);
        settle();
    }

    static QByteArray contents(const QString& file) {
        QFile f(file);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    QStringList entries() const {
        return QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    }

    QTemporaryDir dir;
    int dialogsShown = 0;
    QString offered;
    QByteArray calculated; // the results file of the start section
};

TEST_F(ResultsFileTest, TheDialogIsSetUpInPolish) {
    click(ui().img_English_); // the dialog's texts stay Polish in both languages
    QFileDialog& dialog = w->saveDialog();
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Zapisywanie danych"));
    EXPECT_EQ(dialog.acceptMode(), QFileDialog::AcceptSave);
    EXPECT_EQ(dialog.defaultSuffix(), "txt");
    EXPECT_EQ(dialog.nameFilters(), (QStringList{"Pliki tekstowe (*.txt)", "Wszystkie pliki (*)"}));
    EXPECT_EQ(dialog.selectedNameFilter(), "Pliki tekstowe (*.txt)");
    EXPECT_FALSE(dialog.testOption(QFileDialog::DontConfirmOverwrite));
    // The offered name, with the default extension the dialog adds to it.
    EXPECT_EQ(QFileInfo(dialog.selectedFiles().value(0)).fileName(), "wyniki_M-N.txt");
}

TEST_F(ResultsFileTest, CancelWritesNothingAndShowsNothing) {
    saveAs({});
    EXPECT_EQ(dialogsShown, 1);
    EXPECT_TRUE(entries().isEmpty());
    EXPECT_EQ(messages.size(), 1u); // the about message only
}

// Before any calculation there are no curves to save, only zeros: the user is told so and
// no dialog opens.
TEST_F(WindowTest, BeforeAnyCalculationThereIsNothingToSave) {
    int dialogs = 0;
    ui().runSaveDialog = [&dialogs](QFileDialog&) {
        ++dialogs;
        return QString();
    };
    click(ui().btn_ZapiszMN_);
    EXPECT_EQ(dialogs, 0);
    ASSERT_EQ(messages.size(), 2u);
    EXPECT_EQ(messages[1].caption, "Varnela N-M");
    EXPECT_EQ(messages[1].text,
              QStringLiteral("Nie ma jeszcze czego zapisać: najpierw naciśnij Obliczenia."));
    click(ui().img_English_);
    click(ui().btn_ZapiszMN_);
    EXPECT_EQ(messages.back().text, "There is nothing to save yet: press Calculate first.");
}

TEST_F(ResultsFileTest, HoldsTheCurvesOfTheLastCalculationNotTheEditedFields) {
    type(ui().lbe_Sre_, "0,8"); // edited, not calculated again: saved after a question
    saveAs(path("a.txt"));
    ASSERT_EQ(questions.size(), 1u);
    const QByteArray bytes = contents(path("a.txt"));
    EXPECT_EQ(bytes, calculated);
    const QList<QByteArray> lines = bytes.split('\n');
    ASSERT_EQ(lines.size(), 131); // 130 lines, each ended by CR LF, nothing after the last
    EXPECT_TRUE(lines[130].isEmpty());
    // Row 58 of the default section: M1 = 265,73 kNm, first of the four columns.
    EXPECT_TRUE(lines[58].startsWith(" 265,73")) << lines[58].toStdString();
    EXPECT_EQ(lines[58].count(';'), 3);
}

TEST_F(ResultsFileTest, ReplacesALongerFileWhole) {
    {
        QFile old(path("a.txt"));
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write(QByteArray(20000, 'x'));
    }
    saveAs(path("a.txt"));
    EXPECT_EQ(contents(path("a.txt")), calculated);
    EXPECT_EQ(entries(), QStringList{"a.txt"});
}

TEST_F(ResultsFileTest, DefaultExtensionForANameTypedWithoutOne) {
    struct Row {
        const char* typed;
        bool allFilesFilter;
        const char* written;
    };
    const Row rows[] = {
        {"wyniki", false, "wyniki.txt"},
        {"wyniki.csv", false, "wyniki.csv"},
        {"wyniki.", false, "wyniki."},
        {"wyniki", true, "wyniki"}, // "Wszystkie pliki": taken as typed
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.typed);
        QDir(dir.path()).removeRecursively();
        QDir().mkpath(dir.path());
        w->saveDialog().selectNameFilter(w->saveDialog().nameFilters().value(row.allFilesFilter));
        saveAs(path(row.typed));
        EXPECT_EQ(entries(), QStringList{row.written});
        EXPECT_EQ(contents(path(row.written)).size(), 5200);
    }
}

TEST_F(ResultsFileTest, TheNextDialogOffersTheNameLastChosen) {
    saveAs({});
    // Qt's dialog reports the offered name with its default extension.
    EXPECT_EQ(QFileInfo(offered).completeBaseName(), QStringLiteral("wyniki_M-N"));
    saveAs(path("wyniki"));
    saveAs({});
    EXPECT_EQ(offered, path("wyniki.txt"));
}

TEST_F(ResultsFileTest, AFolderThatDoesNotExistGivesOneErrorBoxAndNoFile) {
    const QString target = path("brak/wyniki.txt");
    saveAs(target);
    ASSERT_EQ(messages.size(), 2u);
    EXPECT_EQ(messages[1].caption, QStringLiteral("Varnela N-M"));
    EXPECT_EQ(messages[1].text,
              errorText(target + ": " + QString::fromLocal8Bit(std::strerror(ENOENT))));
    EXPECT_TRUE(entries().isEmpty());
}

// A file-size limit makes the write fail part way through, as a full disk would, also for
// root. The limit lasts for the click only.
class FileSizeLimit {
  public:
    explicit FileSizeLimit(rlim_t bytes) {
        previousHandler_ = std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &previous_);
        rlimit limit = previous_;
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit() {
        setrlimit(RLIMIT_FSIZE, &previous_);
        std::signal(SIGXFSZ, previousHandler_);
    }

  private:
    rlimit previous_{};
    void (*previousHandler_)(int) = nullptr;
};

TEST_F(ResultsFileTest, AWriteThatFailsKeepsTheOldFileAndLeavesNoTemporaryFile) {
    const QByteArray old = "old results\r\n";
    {
        QFile f(path("a.txt"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(old);
    }
    {
        FileSizeLimit limit(1000);
        saveAs(path("a.txt"));
    }
    ASSERT_EQ(messages.size(), 2u);
    EXPECT_EQ(messages[1].text,
              errorText(path("a.txt") + ": " + QString::fromLocal8Bit(std::strerror(EFBIG))));
    EXPECT_EQ(contents(path("a.txt")), old);
    EXPECT_EQ(entries(), QStringList{"a.txt"});

    // The same click without the limit succeeds.
    saveAs(path("a.txt"));
    EXPECT_EQ(contents(path("a.txt")), calculated);
}

} // namespace
} // namespace varnela::test
