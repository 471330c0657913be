// The check window's design data (EN 1992-1-1 in code terms): the group of their fields, Apply,
// which writes the model's texts they give into the main window, and the pane of the design
// data's lines with the detailing checks of the run.
#include <QColor>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextEdit>

#include <algorithm>
#include <stdexcept>

#include "check_model.h"
#include "check_texts.h"
#include "check_window.h"
#include "check_words.h"
#include "design_text.h"
#include "project.h"
#include "qt_files.h"
#include "unt_language.h"

namespace varnela {

namespace {

constexpr std::size_t index(DesignField field) {
    return static_cast<std::size_t>(field);
}

// EN 1992-1-1 Table 3.1, as concreteClass reads them.
constexpr const char* kConcreteClasses[] = {"C12/15", "C16/20", "C20/25", "C25/30", "C30/37",
                                            "C35/45", "C40/50", "C45/55", "C50/60", "C55/67",
                                            "C60/75", "C70/85", "C80/95", "C90/105"};

// The annexes by their project texts, shown by the words of the design data's lines.
constexpr struct {
    const char* text;
    Word shown;
} kAnnexes[] = {{"en", Word::annexEn}, {"pl", Word::annexPl}, {"uk", Word::annexUk}};

// The labels that are words, shown with a capital; the others are symbols ("γc", "fyk").
constexpr bool kWordLabel[kDesignFieldCount] = {true, true,  false, false, false, false, true,
                                                true, false, true,  true,  false, false};

// The combo boxes whose items are the texts they stand for (the annex's show its words): a
// text of a project that is none of them is shown as one more item, so that it is kept.
bool fixedChoice(DesignField f) {
    return f == DesignField::annex || f == DesignField::exposure ||
           f == DesignField::structuralClass;
}

// The number of fixed items of such a box.
int fixedItems(DesignField f) {
    switch (f) {
    case DesignField::annex:
        return static_cast<int>(std::size(kAnnexes));
    case DesignField::exposure:
        return 1 + static_cast<int>(Exposure::XS3) + 1; // empty, X0 … XS3
    default:
        return 6; // S1 … S6
    }
}

void showChoice(QComboBox* box, DesignField f, const QString& text) {
    if (box->currentData().toString() == text && box->currentIndex() >= 0) return;
    while (box->count() > fixedItems(f))
        box->removeItem(box->count() - 1);
    int k = box->findData(text);
    if (k < 0) {
        box->addItem(text, text);
        k = box->count() - 1;
    }
    box->setCurrentIndex(k);
}

// The annex a text stands for, as readDesignTexts reads it; none for a text it refuses.
std::optional<NationalAnnex> annexOf(const std::string& text) {
    QString t = fromUtf8(text).trimmed().toLower();
    if (t.isEmpty() || t == "en") return NationalAnnex::en;
    if (t == "pl") return NationalAnnex::pl;
    if (t == "uk") return NationalAnnex::uk;
    return std::nullopt;
}

} // namespace

QGroupBox* CheckWindow::buildDesignGroup(QWidget* parent) {
    designGroup_ = new QGroupBox(parent);
    designGroup_->setObjectName("designGroup");
    auto* grid = new QGridLayout(designGroup_);
    const int numberWidth = fontMetrics().horizontalAdvance("00000000");
    for (const DesignFieldDescription& d : kDesignFields) {
        const std::size_t k = index(d.field);
        QWidget* field = nullptr;
        if (d.field == DesignField::concreteClass) {
            auto* box = new QComboBox(designGroup_);
            box->setEditable(true);
            box->setInsertPolicy(QComboBox::NoInsert);
            box->setMinimumContentsLength(7); // "C90/105"
            for (const char* name : kConcreteClasses)
                box->addItem(name);
            box->setCurrentIndex(-1);
            connect(box, &QComboBox::activated, this,
                    [this] { guarded([this] { takeDesignFields(); }); });
            connect(box->lineEdit(), &QLineEdit::textEdited, this,
                    [this] { guarded([this] { takeDesignFields(); }); });
            field = box;
        } else if (fixedChoice(d.field)) {
            auto* box = new QComboBox(designGroup_);
            box->setSizeAdjustPolicy(QComboBox::AdjustToContents); // the annex's words
            if (d.field == DesignField::annex) {
                for (const auto& a : kAnnexes)
                    box->addItem(QString(), QString(a.text)); // the words: retranslateDesign
            } else if (d.field == DesignField::exposure) {
                box->addItem(QString(), QString());
                for (int e = 0; e <= static_cast<int>(Exposure::XS3); ++e) {
                    const QString name = fromUtf8(exposureName(static_cast<Exposure>(e)));
                    box->addItem(name, name);
                }
            } else {
                for (int s = 1; s <= 6; ++s)
                    box->addItem(QStringLiteral("S%1").arg(s), QStringLiteral("S%1").arg(s));
            }
            connect(box, &QComboBox::activated, this,
                    [this] { guarded([this] { takeDesignFields(); }); });
            field = box;
        } else {
            auto* edit = new QLineEdit(designGroup_);
            edit->setMaximumWidth(numberWidth);
            connect(edit, &QLineEdit::textEdited, this,
                    [this] { guarded([this] { takeDesignFields(); }); });
            field = edit;
        }
        field->setObjectName(QStringLiteral("design_%1").arg(fromUtf8(d.key)));
        auto* label = new QLabel(designGroup_);
        label->setBuddy(field);
        // Three data a row, in the order of the project's keys.
        const int row = static_cast<int>(k / 3), column = static_cast<int>(k % 3) * 2;
        grid->addWidget(label, row, column);
        grid->addWidget(field, row, column + 1);
        designLabels_[k] = label;
        designFields_[k] = field;
    }
    designApply_ = new QPushButton(designGroup_);
    designApply_->setObjectName("designApplyButton");
    grid->addWidget(designApply_, 4, 4, 1, 2);
    connect(designApply_, &QPushButton::clicked, this,
            [this] { guarded([this] { applyDesignData(); }); });
    grid->setColumnStretch(6, 1);
    return designGroup_;
}

DesignTexts CheckWindow::designFromFields() const {
    DesignTexts t;
    for (const DesignFieldDescription& d : kDesignFields) {
        QWidget* field = designFields_[index(d.field)];
        QString text;
        if (auto* edit = qobject_cast<QLineEdit*>(field))
            text = edit->text();
        else if (d.field == DesignField::concreteClass)
            text = static_cast<QComboBox*>(field)->currentText();
        else
            text = static_cast<QComboBox*>(field)->currentData().toString();
        t[d.field] = text.toStdString();
    }
    return t;
}

void CheckWindow::takeDesignFields() {
    model_.setDesign(designFromFields());
}

void CheckWindow::retranslateDesign() {
    designGroup_->setTitle(fromUtf8(say(Word::designHeading, jezyk_)));
    for (const DesignFieldDescription& d : kDesignFields) {
        const std::size_t k = index(d.field);
        QString label = fromUtf8(say(designFieldWord(d.field), jezyk_));
        if (kWordLabel[k]) label[0] = label[0].toUpper();
        designLabels_[k]->setText(label);
        const QString hint = caption(kDesignClassHint + static_cast<int>(k));
        designLabels_[k]->setToolTip(hint);
        designFields_[k]->setToolTip(hint);
    }
    auto* annex = static_cast<QComboBox*>(designField(DesignField::annex));
    for (int k = 0; k < static_cast<int>(std::size(kAnnexes)); ++k)
        annex->setItemText(k, fromUtf8(say(kAnnexes[k].shown, jezyk_)));
    designApply_->setText(caption(kDesignApplyButton));
    designApply_->setToolTip(caption(kDesignApplyHint));
    detailing_->setPlaceholderText(caption(kDetailingPlaceholder));
    // cnom wide enough for its placeholder, "from exposure".
    auto* cnom = static_cast<QLineEdit*>(designField(DesignField::cnom));
    cnom->setMaximumWidth(
        std::max(cnom->fontMetrics().horizontalAdvance("00000000"),
                 cnom->fontMetrics().horizontalAdvance(caption(kCnomFromExposure)) +
                     cnom->fontMetrics().averageCharWidth() * 2));
    refreshDesignFields();
}

void CheckWindow::refreshDesignFields() {
    // The model's texts, set only where they differ, so that typing keeps its cursor.
    const DesignTexts& t = model_.design();
    for (const DesignFieldDescription& d : kDesignFields) {
        QWidget* field = designFields_[index(d.field)];
        const QString text = fromUtf8(t[d.field]);
        if (auto* edit = qobject_cast<QLineEdit*>(field)) {
            if (edit->text() != text) edit->setText(text);
        } else if (d.field == DesignField::concreteClass) {
            auto* box = static_cast<QComboBox*>(field);
            if (box->currentText() != text) box->setEditText(text);
        } else {
            showChoice(static_cast<QComboBox*>(field), d.field, text);
        }
    }
    // An empty factor is the annex's: its value is the placeholder.
    const std::optional<NationalAnnex> annex = annexOf(t[DesignField::annex]);
    const NationalFactors f = nationalFactors(annex.value_or(NationalAnnex::en));
    for (const auto& [field, value] : {std::pair{DesignField::gammaC, f.gammaC},
                                       {DesignField::gammaS, f.gammaS},
                                       {DesignField::alphaCC, f.alphaCC}})
        static_cast<QLineEdit*>(designField(field))
            ->setPlaceholderText(annex ? fromUtf8(shortestText(value)) : QString());
    // An empty cnom is the exposure's, shown once the data read.
    const std::optional<DesignInput>& design = model_.designInput();
    static_cast<QLineEdit*>(designField(DesignField::cnom))
        ->setPlaceholderText(design && !design->cnomGiven
                                 ? fromUtf8(shortestText(design->data.cnom))
                                 : caption(kCnomFromExposure));
}

void CheckWindow::refreshDetailing() {
    // The design data's lines and every detailing check of the run, a check not met in red;
    // design data that do not read say why in their place. The fire check's lines follow.
    QStringList lines;
    std::vector<bool> red, bold;
    auto add = [&](const std::string& line, bool isRed, bool isBold) {
        lines << fromUtf8(line);
        red.push_back(isRed);
        bold.push_back(isBold);
    };
    if (const std::optional<DesignDatumError>& error = model_.designError()) {
        add(caption(kDesignDataError).arg(fromUtf8(designFaultText(*error, jezyk_))).toStdString(),
            true, false);
    } else if (const std::optional<CheckRun>& run = model_.run(); run && run->design) {
        add(std::string(say(Word::designHeading, jezyk_)), false, true);
        for (const std::string& line : designDataLines(*run->design, run->bars, jezyk_))
            add(line, false, false);
        add(std::string(say(Word::detailingHeading, jezyk_)), false, true);
        for (const DetailingCheck& c : model_.detailing())
            add(detailingLine(c, jezyk_), !c.pass, false);
    }
    addFireLines(add); // the fire check after them, as the tool's reports have it
    // The same text has the same colours: kept, and with it where the pane was scrolled.
    if (detailing_->toPlainText() == lines.join('\n')) return;
    detailing_->clear();
    QTextCursor cursor(detailing_->document());
    for (qsizetype k = 0; k < lines.size(); ++k) {
        QTextCharFormat format;
        if (red[static_cast<std::size_t>(k)]) format.setForeground(QColor(192, 0, 0));
        if (bold[static_cast<std::size_t>(k)]) format.setFontWeight(QFont::Bold);
        if (k > 0) cursor.insertBlock();
        cursor.insertText(lines[k], format);
    }
}

void CheckWindow::applyDesignData() {
    SectionTexts section = project_.data().section;
    try {
        applyDesign(readDesignTexts(model_.design()), section);
    } catch (const DesignDatumError& e) {
        designField(e.field())->setFocus();
        throw std::runtime_error(
            caption(kDesignDataError).arg(fromUtf8(designFaultText(e, jezyk_))).toStdString());
    }
    project_.useSection(section);
}

} // namespace varnela
