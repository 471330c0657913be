// The check window's design data: Apply writing the model's fields and calculating, a field
// that does not read named with nothing lost, the detailing checks and the warnings they bring,
// and the design texts kept with the project.
#include <QAction>
#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "check_model.h"
#include "check_window.h"
#include "project_file.h"
#include "tools/tool_process.h"
#include "window_fixture.h"

namespace varnela::test {
namespace {

class DesignDataTest : public OpenCheckWindowTest {
  protected:
    // Types into a field, or chooses the item of a text in a list, as a user does.
    void set(DesignField field, const QString& text) {
        QWidget* widget = cw->designField(field);
        if (auto* edit = qobject_cast<QLineEdit*>(widget)) {
            type(edit, text);
        } else if (auto* box = qobject_cast<QComboBox*>(widget); box->isEditable()) {
            type(box->lineEdit(), text);
        } else {
            const int k = box->findData(text);
            ASSERT_GE(k, 0) << text.toStdString();
            box->setCurrentIndex(k);
            emit box->activated(k);
        }
        settle();
    }
    // C30/37, the Polish annex, Ø20 bars with Ø8 links at cnom = 35 mm.
    void typeDesign() {
        set(DesignField::concreteClass, "C30/37");
        set(DesignField::annex, "pl");
        set(DesignField::bar, "20");
        set(DesignField::link, "8");
        set(DesignField::cnom, "35");
    }
    void apply() {
        click(cw->designApplyButton());
        settle();
    }
};

TEST_F(DesignDataTest, ApplyWritesTheModelsFieldsAndCalculates) {
    click(ui().btn_Oblicz_);
    project->check().setCases({{"LC1", "1500", "120"}});
    typeDesign();
    apply();
    EXPECT_TRUE(messages.empty());
    EXPECT_EQ(ui().lbe_Fck_->text(), "30");
    EXPECT_EQ(ui().lbe_gammaC_->text(), "1,4");
    EXPECT_EQ(ui().lbe_Fyd_->text(), "434,783");
    EXPECT_EQ(ui().lbe_Pol_->text(), "3,14159");
    EXPECT_EQ(ui().lbe_Otu_->text(), "0,053");
    EXPECT_EQ(ui().lbe_Lic_->text(), "4"); // the main window's
    // Calculated, as the Calculate button would: the check is of these texts.
    const CheckModel& check = project->check();
    EXPECT_EQ(check.calculatedTexts(), w->sectionTexts());
    EXPECT_FALSE(check.outOfDate());

    // The design data's lines and every detailing check, with its verdict.
    const QStringList lines = paneLines();
    ASSERT_GE(lines.size(), 2 + 3 + 8) << lines.join('\n').toStdString();
    EXPECT_EQ(lines[0], "Dane projektowe");
    EXPECT_TRUE(lines[1].startsWith("beton C30/37: fck = 30 MPa")) << lines[1].toStdString();
    EXPECT_TRUE(lines.contains(
        QStringLiteral("9.5.2(1) średnica pręta 20 mm, co najmniej 8 mm: spełnione")))
        << lines.join('\n').toStdString();
    EXPECT_FALSE(cw->warningsLabel()->isVisible()); // every check met, the model agrees

    // A link below max(6 mm; Ø/4) fails 9.5.3(1): the line says so, and the warning line too.
    set(DesignField::link, "5");
    apply();
    EXPECT_TRUE(paneLines().contains(
        QStringLiteral("9.5.3(1) średnica strzemion 5 mm, co najmniej max(6 mm; Ø/4) = 6 mm: "
                       "niespełnione")))
        << paneLines().join('\n').toStdString();
    EXPECT_TRUE(cw->warningsLabel()->isVisible());
    EXPECT_TRUE(
        cw->warningsLabel()->text().contains("Konstrukcja zbrojenia niespełniona: 9.5.3(1)"))
        << cw->warningsLabel()->text().toStdString();

    // A model's field typed over the design data's: the warning names it.
    type(ui().lbe_Fck_, "35");
    click(ui().btn_Oblicz_);
    settle();
    EXPECT_TRUE(
        cw->warningsLabel()->text().contains("Pola modelu (fck) różnią się od danych projektowych"))
        << cw->warningsLabel()->text().toStdString();

    // In English the group, its fields and its lines follow the window.
    click(ui().img_English_);
    settle();
    EXPECT_EQ(cw->designGroup()->title(), "Design data");
    EXPECT_EQ(cw->designApplyButton()->text(), "Apply");
    EXPECT_EQ(static_cast<QComboBox*>(cw->designField(DesignField::annex))->itemText(0),
              "EN recommended");
    EXPECT_EQ(paneLines().value(0), "Design data");
    // An empty γc is the annex's: its value shows.
    EXPECT_EQ(static_cast<QLineEdit*>(cw->designField(DesignField::gammaC))->placeholderText(),
              "1,4");
}

// Design data that do not read name the field in the message, and nothing typed is lost: not
// the main window's fields, nor its calculation, nor the design texts.
TEST_F(DesignDataTest, AFieldThatDoesNotReadIsNamedAndNothingIsLost) {
    click(ui().btn_Oblicz_);
    typeDesign();
    const struct {
        DesignField field;
        const char* text;
        const char* message;
    } cases[] = {
        {DesignField::concreteClass, "C33/40",
         "Dane projektowe: klasa betonu: musi być klasą z tablicy 3.1 EN 1992-1-1"},
        {DesignField::bar, "2x", "Dane projektowe: Ø [mm]: musi być liczbą większą od 0, nie '2x'"},
        {DesignField::link, "25",
         "Dane projektowe: Ø strzemion [mm]: strzemię 25 mm nie może być większe od pręta 20 mm"},
        {DesignField::alphaCC, "1,2", "Dane projektowe: αcc: musi być większe od 0 i nie większe"},
        {DesignField::cnom, "", "Dane projektowe: cnom [mm]: podaj cnom albo klasę ekspozycji"},
        // a = 0,3 + 0,008 + 0,01 reaches D/2 = 0,25 m.
        {DesignField::cnom, "300", "Dane projektowe: cnom [mm]: pręty wychodzą poza przekrój"},
    };
    const SectionTexts before = w->sectionTexts();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const DesignTexts good = project->check().design();
        set(c.field, c.text);
        const DesignTexts typed = project->check().design();
        messages.clear();
        apply();
        ASSERT_EQ(messages.size(), 1u);
        EXPECT_TRUE(messages[0].text.startsWith(errorText(c.message)))
            << messages[0].text.toStdString();
        EXPECT_EQ(w->sectionTexts(), before);
        EXPECT_EQ(project->check().calculatedTexts(), before);
        EXPECT_EQ(project->check().design(), typed);
        EXPECT_EQ(cw->focusWidget(), cw->designField(c.field)); // to be put right
        project->check().setDesign(good);
        settle();
    }
}

TEST_F(DesignDataTest, TheDesignTextsAreKeptWithTheProject) {
    // Without design data a project is written as before, and untouched fields alone (fyk,
    // dg) are none.
    set(DesignField::fyk, "550");
    EXPECT_FALSE(project->hasUnsavedChanges());
    nextFile = dir.filePath("plain.varnela");
    cw->saveProject();
    const std::string plain = contents(nextFile);
    EXPECT_EQ(plain.find("\"design\""), std::string::npos);
    EXPECT_LT(projectVersionOf(readProject(plain)), 4);

    // Typing a datum is a change of the project; saved and opened again, every text is back.
    typeDesign();
    set(DesignField::exposure, "XC3");
    set(DesignField::structuralClass, "S3");
    set(DesignField::aggregate, "22");
    EXPECT_TRUE(project->hasUnsavedChanges());
    EXPECT_TRUE(cw->isWindowModified());
    nextFile = dir.filePath("design.varnela");
    cw->saveProject();
    settle();
    EXPECT_EQ(readProject(contents(nextFile)).design, project->check().design());
    const DesignTexts saved = project->check().design();
    EXPECT_EQ(project->data().design, saved);
    EXPECT_FALSE(project->hasUnsavedChanges());
    set(DesignField::bar, "25");
    set(DesignField::exposure, "");
    EXPECT_TRUE(project->hasUnsavedChanges());
    project->open(nextFile);
    settle();
    EXPECT_EQ(project->check().design(), saved);
    EXPECT_EQ(static_cast<QLineEdit*>(cw->designField(DesignField::bar))->text(), "20");
    EXPECT_EQ(static_cast<QComboBox*>(cw->designField(DesignField::exposure))->currentText(),
              "XC3");
    EXPECT_EQ(static_cast<QComboBox*>(cw->designField(DesignField::annex))->currentText(), "PL");
    EXPECT_FALSE(project->hasUnsavedChanges());

    // A project's texts that none of the lists holds ("PL" for pl, "xc3") are shown as they
    // are, and written back unchanged.
    ProjectData odd = project->data();
    (*odd.design)[DesignField::annex] = "PL";
    (*odd.design)[DesignField::exposure] = "xc3";
    const QString oddFile = dir.filePath("odd.varnela");
    {
        QFile f(oddFile);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(QByteArray::fromStdString(writeProject(odd)));
    }
    project->open(oddFile);
    settle();
    EXPECT_EQ(project->data().design, odd.design);
    EXPECT_FALSE(project->hasUnsavedChanges());
    EXPECT_EQ(static_cast<QComboBox*>(cw->designField(DesignField::exposure))->currentText(),
              "xc3");
    // Another field typed keeps them.
    set(DesignField::aggregate, "16");
    EXPECT_EQ(project->check().design()[DesignField::exposure], "xc3");
    EXPECT_EQ(project->check().design()[DesignField::annex], "PL");
    EXPECT_TRUE(messages.empty());
}

// The window's results export of a project with design data is the tool's CSV of it, byte for
// byte: the design data's lines, every detailing check with As,min of the cases' NEd,max, and
// the warnings. Design data that do not read are refused, as the tool refuses them.
TEST_F(DesignDataTest, TheResultsExportIsTheToolsWithTheDesignData) {
    project->check().setCases({{"A", "2500", "150"}, {"B", "-300", "40"}});
    typeDesign();
    set(DesignField::link, "5"); // 9.5.3(1) not met
    set(DesignField::exposure, "XC4");
    apply();
    type(ui().lbe_Fck_, "32"); // the model's fck typed over the class's
    click(ui().btn_Oblicz_);
    const QString projectFile = dir.filePath("column.varnela");
    project->save(projectFile);
    nextFile = dir.filePath("results.csv");
    cw->exportResults();
    const ToolRun csv =
        runTool({"check", "--project", projectFile.toStdString(), "--format", "csv"});
    EXPECT_EQ(contents(nextFile), csv.out) << csv.err;
    EXPECT_NE(csv.out.find("# detailing: 9.5.3(1)"), std::string::npos) << csv.out;
    EXPECT_NE(csv.out.find("(fck) differ from the design data"), std::string::npos) << csv.out;

    set(DesignField::bar, "x");
    QFile::remove(nextFile);
    messages.clear();
    cw->findChild<QAction*>("exportResultsAction")->trigger();
    settle();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_TRUE(messages[0].text.contains("Dane projektowe: Ø [mm]"))
        << messages[0].text.toStdString();
    EXPECT_FALSE(QFile::exists(nextFile));
}

} // namespace
} // namespace varnela::test
