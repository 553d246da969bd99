// SPDX-License-Identifier: GPL-3.0-or-later
#include "ShellTestApp.h"
#include "WholeProgram.h"

#include "match/MatchState.h"
#include "match/MatchTexts.h"
#include "rules/Faces.h"
#include "rules/Hand.h"
#include "rules/Round.h"
#include "shell/App.h"
#include "shell/HelpScreen.h"
#include "shell/Translations.h"
#include "table/DiceTable.h"
#include "table/HintView.h"
#include "table/HoldReview.h"
#include "widgets/Controls.h"
#include "widgets/PictureBox.h"
#include "widgets/Questions.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontMetrics>
#include <QLabel>
#include <QLibraryInfo>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTimer>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

#include <array>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <tuple>
#include <vector>

namespace quorvane {
namespace {

using testing::ShellTestApp;

// Converts to UTF-8, so a failed comparison prints its texts readably; GoogleTest has no printer
// of its own for a QString.
std::string str(const QString& text) {
    return text.toStdString();
}

// ---- Which language ------------------------------------------------------------------------

TEST(TranslationChoice, TheFirstLanguageSpokenWinsAndEnglishEndsTheSearch) {
    // Italian, Portuguese and Japanese are left out of this list on purpose of the cases below: in
    // it-IT, pt, es-MX the first two find nothing and the search goes on to es.
    const QStringList spoken{QStringLiteral("de"), QStringLiteral("es"), QStringLiteral("fr")};
    const struct {
        QStringList wanted;
        QString chosen;
    } cases[] = {
        {{QStringLiteral("de-DE")}, QStringLiteral("de")},
        {{QStringLiteral("de_AT.UTF-8")}, QStringLiteral("de")},
        {{QStringLiteral("fr-CA"), QStringLiteral("de")}, QStringLiteral("fr")},
        {{QStringLiteral("it-IT"), QStringLiteral("pt"), QStringLiteral("es-MX")},
         QStringLiteral("es")},
        // The player who puts English first gets English, whatever follows.
        {{QStringLiteral("en-GB"), QStringLiteral("de")}, QString()},
        {{QStringLiteral("C"), QStringLiteral("fr")}, QString()},
        {{QStringLiteral("POSIX")}, QString()},
        {{QStringLiteral("it"), QStringLiteral("ja")}, QString()},
        {{}, QString()},
    };
    // An empty choice stands for English, so "English was asked for" and "nothing matched" look
    // the same in the result. The joined list names the failing case.
    for (const auto& c : cases)
        EXPECT_EQ(str(chooseLanguage(c.wanted, spoken)), str(c.chosen)) << str(c.wanted.join(':'));
}

TEST(TranslationChoice, ARegionsCatalogueServesItsRegionFirstAndItsLanguageElse) {
    // Portuguese is here with a region only, so both pt and pt-PT have to fall back on pt_BR,
    // while de-CH has to fall back on the plain de.
    const QStringList spoken{QStringLiteral("de"), QStringLiteral("pt_BR")};
    const struct {
        QStringList wanted;
        QString chosen;
    } cases[] = {
        {{QStringLiteral("pt-BR")}, QStringLiteral("pt_BR")},
        {{QStringLiteral("pt_BR.UTF-8")}, QStringLiteral("pt_BR")},
        // Closer than English for a speaker of Portuguese from anywhere.
        {{QStringLiteral("pt-PT")}, QStringLiteral("pt_BR")},
        {{QStringLiteral("pt")}, QStringLiteral("pt_BR")},
        // A region the program does not know keeps to the language's own catalogue.
        {{QStringLiteral("de-CH")}, QStringLiteral("de")},
        {{QStringLiteral("en-BR"), QStringLiteral("pt-BR")}, QString()},
    };
    // In the last case en-BR comes first: its language ends the search with an empty choice,
    // although its region is the one of a catalogue in the list and pt-BR follows.
    for (const auto& c : cases)
        EXPECT_EQ(str(chooseLanguage(c.wanted, spoken)), str(c.chosen)) << str(c.wanted.join(':'));
}

TEST(TranslationChoice, ThePlayerSeesEnglishWhereNoCatalogueMatches) {
    // The object is kept in a named variable because the lookups below are to run while it lives;
    // a temporary would be gone before the first of them.
    const Translations japanese({QStringLiteral("ja-JP")});
    EXPECT_TRUE(japanese.language().isEmpty());
    EXPECT_EQ(str(MatchText::tr("PC'S TURN")), "PC'S TURN");
    // With no language chosen the resource path comes back unchanged, so the English page is the
    // one that is opened.
    EXPECT_EQ(str(localizedResource(QStringLiteral(":/quorvane/instructions.html"))),
              ":/quorvane/instructions.html");
}

// ---- The catalogues ------------------------------------------------------------------------

QString sourcePath(const QString& relative) {
    // The macro must be a string literal, as QStringLiteral takes nothing else. Paths made here
    // lead into the source tree, so the tests read the catalogues and pages as they are written,
    // not the ones built into the program.
    return QStringLiteral(QUORVANE_SOURCE_DIR) + QLatin1Char('/') + relative;
}

// The catalogues the program holds, and English.
QStringList everyLanguage() {
    // English is added by hand because catalogueLanguages() leaves it out. It must stay first:
    // ANameEnglishShowsWholeIsWholeInEveryLanguage records the English result on its first turn
    // and compares the later languages with it.
    return QStringList{QStringLiteral("en")} + catalogueLanguages();
}

// "%1 ... %3": the placeholders a text carries, each once.
std::set<QString> placeholders(const QString& text) {
    // Digits are required after the percent sign, so the counts %n and %Ln are not found here;
    // catalogueFaults checks those by themselves.
    static const QRegularExpression placeholder(QStringLiteral("%[0-9]+"));
    // A set lets a translation change the order of its placeholders or repeat one: "%2 of %1"
    // carries the same set as "%1: %2".
    std::set<QString> found;
    for (const auto& match : placeholder.globalMatch(text))
        found.insert(match.captured());
    return found;
}

// What is wrong with one catalogue's messages: unfinished, empty, or a placeholder lost.
std::vector<std::string> catalogueFaults(const QString& path) {
    // The reader goes through the file once. It gathers the parts of a message as their start tags
    // come by and judges them at the message's end tag, when source, forms and state are all
    // known. One message can add several faults.
    std::vector<std::string> faults;
    QFile file(path);
    // A file that cannot be read is returned as a fault, so the caller's check for an empty list
    // fails instead of passing over it.
    if (!file.open(QIODevice::ReadOnly))
        return {"cannot read " + str(path)};
    QXmlStreamReader xml(&file);
    // The context's name stands once, ahead of its messages, so it is kept from one message to the
    // next, while the source is replaced for each.
    QString context, source;
    std::vector<QString> forms;
    bool finished = true;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement()) {
            // The name is a view into the reader's data. It is compared before anything more is
            // read, and must not be used after readElementText() has moved the reader on.
            const auto name = xml.name();
            if (name == QLatin1String("name"))
                context = xml.readElementText();
            else if (name == QLatin1String("source"))
                source = xml.readElementText();
            else if (name == QLatin1String("translation")) {
                // Whatever the type attribute says, its presence counts as not finished; a
                // finished translation has none.
                const QString type = xml.attributes().value(QLatin1String("type")).toString();
                finished = type.isEmpty();
                // The forms still hold those of the message before. Left in place, they would be
                // checked against the wrong source.
                forms.clear();
                // Plain text, or one <numerusform> for each plural form.
                QString text;
                // The inner loop consumes the tokens up to the closing translation tag. A broken
                // file ends it too, since atEnd() turns true on an error. White space between
                // plural forms is gathered in the plain text, which does no harm because that text
                // is used only when there are no forms.
                while (!xml.atEnd()) {
                    const auto token = xml.readNext();
                    if (token == QXmlStreamReader::Characters)
                        text += xml.text();
                    else if (xml.isStartElement() && xml.name() == QLatin1String("numerusform"))
                        forms.push_back(xml.readElementText());
                    else if (xml.isEndElement() && xml.name() == QLatin1String("translation"))
                        break;
                }
                // An empty translation thus becomes one empty form and is reported as such. With
                // no form at all, the loop over the forms would have nothing to look at and the
                // message would pass.
                if (forms.empty())
                    forms.push_back(text);
            }
        } else if (xml.isEndElement() && xml.name() == QLatin1String("message")) {
            const std::string where = str(context) + " \"" + str(source) + "\": ";
            if (!finished)
                faults.push_back(where + "not finished");
            // A plural form says its count wherever the source does.
            const bool counted = source.contains(QLatin1String("%n"));
            // The order of the checks matters: an empty form would also differ in its
            // placeholders, and is to be reported as empty. For a source with %n, a form that
            // writes the number out in words is a fault, while %Ln, the count written in the
            // locale's way, is accepted.
            for (const QString& form : forms) {
                if (form.trimmed().isEmpty())
                    faults.push_back(where + "empty");
                else if (placeholders(form) != placeholders(source))
                    faults.push_back(where + "placeholders differ in \"" + str(form) + "\"");
                else if (counted && !form.contains(QLatin1String("%n")) &&
                         !form.contains(QLatin1String("%Ln")))
                    faults.push_back(where + "the count is lost in \"" + str(form) + "\"");
            }
        }
    }
    // An XML error ends the outer loop like the end of the file does. Without this check a
    // catalogue broken off halfway would pass on the strength of its first messages.
    if (xml.hasError())
        faults.push_back(str(path) + ": " + str(xml.errorString()));
    return faults;
}

// The counted messages of a catalogue, as "context: source".
std::set<std::string> countedMessages(const QString& path) {
    // Each entry joins context and source, because the same source may stand in two contexts, and
    // each of them needs its own plural forms.
    std::set<std::string> counted;
    QFile file(path);
    // The one entry returned here is no message of the English catalogue, so for another language
    // the comparison fails and shows the path that could not be read.
    if (!file.open(QIODevice::ReadOnly))
        return {"cannot read " + str(path)};
    QXmlStreamReader xml(&file);
    QString context;
    // Set anew at each message's start tag, which comes before its source, so a counted message
    // does not pass its mark on to a plain one that follows.
    bool numerus = false;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == QLatin1String("name"))
            context = xml.readElementText();
        else if (xml.name() == QLatin1String("message"))
            numerus = xml.attributes().value(QLatin1String("numerus")) == QLatin1String("yes");
        else if (xml.name() == QLatin1String("source") && numerus)
            counted.insert(str(context) + ": " + str(xml.readElementText()));
    }
    return counted;
}

// English reads a counted message from its own catalogue; one missing there would read "1
// holds". Every counted message of any language is in it.
TEST(TranslationCatalogues, EnglishHasThePluralFormsOfEveryCountedMessage) {
    const QDir folder(sourcePath(QStringLiteral("translations")));
    const std::set<std::string> english =
        countedMessages(folder.filePath(QStringLiteral("quorvane_en.ts")));
    // An empty set would mean that the catalogue was not understood, which the loop below would
    // not notice if the other languages had no counted message either.
    EXPECT_FALSE(english.empty());
    for (const QString& language : catalogueLanguages()) {
        // The comparison goes one way: a message counted in another language must be in the
        // English set, but one that only English counts is no error here.
        for (const std::string& message :
             countedMessages(folder.filePath(QStringLiteral("quorvane_%1.ts").arg(language))))
            EXPECT_TRUE(english.count(message)) << str(language) << ": " << message;
    }
}

TEST(TranslationCatalogues, EveryMessageIsFinishedAndKeepsItsPlaceholders) {
    const QStringList files =
        QDir(sourcePath(QStringLiteral("translations")))
            .entryList({QStringLiteral("quorvane_*.ts")}, QDir::Files, QDir::Name);
    // Stops the test when the folder is missing or the pattern finds too little, as the loop would
    // otherwise check nothing and pass.
    ASSERT_GE(files.size(), 3);
    QStringList languages;
    for (const QString& file : files) {
        // Nine characters stand before the language and three after it. For "quorvane_pt_BR.ts",
        // 17 characters long, this takes 17 - 12 = 5 characters from position 9: "pt_BR".
        const QString language = file.mid(9, file.size() - 12); // quorvane_LANG.ts
        // English is written in the sources: its catalogue holds its plural forms only.
        if (language != u"en")
            languages.push_back(language);
        // English goes through this check as well, although it was kept out of the list of
        // languages above.
        const auto faults = catalogueFaults(sourcePath(QStringLiteral("translations/") + file));
        EXPECT_TRUE(faults.empty()) << str(file) << ":\n" << ::testing::PrintToString(faults);
    }
    // Every catalogue is built into the program, English's plural forms too.
    EXPECT_EQ(catalogueLanguages(), languages);
    // The English catalogue is not in catalogueLanguages(), so the comparison above cannot notice
    // its absence; its source file and its compiled form are looked for separately.
    EXPECT_TRUE(files.contains(QStringLiteral("quorvane_en.ts")));
    EXPECT_TRUE(QFileInfo::exists(QStringLiteral(":/i18n/quorvane_en.qm")));
}

// ---- Texts counted by a number -------------------------------------------------------------

// Each count's words agree with it, in every language: the review of the match counts the
// holds as good as the best and all the holds, the hint counts the points of the lead.
TEST(TranslationPlurals, ACountedSentenceReadsRightForOneTwoAndFive) {
    // The sentences are matched by position: reviews[i] belongs to holds[i] and standings[i] to
    // leads[i] below, so a change of order in one needs the same change in the other.
    const struct {
        const char* language;
        // The review of holds (as good, of all): 1 of 1, 1 of 5, 2 of 5, 5 of 5; 3 per cent.
        std::array<const char*, 4> reviews;
        // Leading by 1, by 2, trailing by 5.
        std::array<const char*, 3> standings;
    } cases[] = {
        {"en",
         {"Review of the match: 1 of your 1 hold was as good as the best; it gave away 3 percent "
          "of the chance of winning.",
          "Review of the match: 1 of your 5 holds was as good as the best; together they gave "
          "away 3 percent of the chance of winning.",
          "Review of the match: 2 of your 5 holds were as good as the best; together they gave "
          "away 3 percent of the chance of winning.",
          "Review of the match: 5 of your 5 holds were as good as the best; together they gave "
          "away 3 percent of the chance of winning."},
         {"you lead by 1 point.", "you lead by 2 points.", "you trail by 5 points."}},
        {"de",
         {"Rückblick auf das Spiel: 1 von 1 Entscheidung war so gut wie die beste; sie hat 3 "
          "Prozent der Siegchance verschenkt.",
          "Rückblick auf das Spiel: 1 von 5 Entscheidungen war so gut wie die beste; zusammen "
          "haben sie 3 Prozent der Siegchance verschenkt.",
          "Rückblick auf das Spiel: 2 von 5 Entscheidungen waren so gut wie die beste; zusammen "
          "haben sie 3 Prozent der Siegchance verschenkt.",
          "Rückblick auf das Spiel: 5 von 5 Entscheidungen waren so gut wie die beste; zusammen "
          "haben sie 3 Prozent der Siegchance verschenkt."},
         {"du führst mit 1 Punkt.", "du führst mit 2 Punkten.", "du liegst 5 Punkte zurück."}},
        {"fr",
         {"Bilan de la partie\u202f: 1 choix sur 1 valait le meilleur\u202f; il a coûté 3 pour "
          "cent de chances de gagner.",
          "Bilan de la partie\u202f: 1 choix sur 5 valait le meilleur\u202f; ensemble, ils ont "
          "coûté 3 pour cent de chances de gagner.",
          "Bilan de la partie\u202f: 2 choix sur 5 valaient le meilleur\u202f; ensemble, ils ont "
          "coûté 3 pour cent de chances de gagner.",
          "Bilan de la partie\u202f: 5 choix sur 5 valaient le meilleur\u202f; ensemble, ils ont "
          "coûté 3 pour cent de chances de gagner."},
         {"vous avez 1 point d\u2019avance.", "vous avez 2 points d\u2019avance.",
          "vous avez 5 points de retard."}},
        {"es",
         {"Repaso de la partida: 1 de 1 jugada fue tan buena como la mejor; perdió un 3 por "
          "ciento de la probabilidad de ganar.",
          "Repaso de la partida: 1 de 5 jugadas fue tan buena como la mejor; en total perdieron "
          "un 3 por ciento de la probabilidad de ganar.",
          "Repaso de la partida: 2 de 5 jugadas fueron tan buenas como la mejor; en total "
          "perdieron un 3 por ciento de la probabilidad de ganar.",
          "Repaso de la partida: 5 de 5 jugadas fueron tan buenas como la mejor; en total "
          "perdieron un 3 por ciento de la probabilidad de ganar."},
         {"vas ganando por 1 punto.", "vas ganando por 2 puntos.", "vas perdiendo por 5 puntos."}},
        {"it",
         {"Revisione della partita: 1 scelta su 1 valeva la migliore; ha perso il 3 per cento "
          "della probabilità di vincere.",
          "Revisione della partita: 1 scelta su 5 valeva la migliore; insieme hanno perso il 3 "
          "per cento della probabilità di vincere.",
          "Revisione della partita: 2 scelte su 5 valevano la migliore; insieme hanno perso il 3 "
          "per cento della probabilità di vincere.",
          "Revisione della partita: 5 scelte su 5 valevano la migliore; insieme hanno perso il 3 "
          "per cento della probabilità di vincere."},
         {"sei avanti di 1 punto.", "sei avanti di 2 punti.", "sei indietro di 5 punti."}},
        {"pt_BR",
         {"Revisão da partida: 1 de 1 escolha foi tão boa quanto a melhor; ela deixou escapar 3 "
          "por cento da chance de vencer.",
          "Revisão da partida: 1 de 5 escolhas foi tão boa quanto a melhor; juntas, deixaram "
          "escapar 3 por cento da chance de vencer.",
          "Revisão da partida: 2 de 5 escolhas foram tão boas quanto a melhor; juntas, deixaram "
          "escapar 3 por cento da chance de vencer.",
          "Revisão da partida: 5 de 5 escolhas foram tão boas quanto a melhor; juntas, deixaram "
          "escapar 3 por cento da chance de vencer."},
         {"você está na frente por 1 ponto.", "você está na frente por 2 pontos.",
          "você está atrás por 5 pontos."}},
    };
    // Each pair is first the holds as good as the best, then all the holds. Both numbers can
    // change the words: 1 of 1 and 1 of 5 differ in the noun and in the ending, 1 of 5 and 2 of 5
    // in the verb.
    const std::array<std::pair<int, int>, 4> holds{{{1, 1}, {1, 5}, {2, 5}, {5, 5}}};
    // A negative lead means trailing. The sentence gives the distance without its sign, so -5 must
    // read as 5 points behind.
    const std::array<int, 3> leads{1, 2, -5};
    // Every language the program speaks is read here.
    ASSERT_EQ(std::size(cases), std::size_t(everyLanguage().size()));
    for (const auto& c : cases) {
        const Translations speaking({QString::fromLatin1(c.language)});
        // English reports an empty language. The name is compared through a std::string, as two
        // char pointers would compare addresses, not letters.
        ASSERT_EQ(str(speaking.language()), c.language == std::string("en") ? "" : c.language);
        for (std::size_t i = 0; i < holds.size(); ++i) {
            // The share given away is passed as a fraction: 0.03 is spoken as 3 percent.
            EXPECT_EQ(str(spokenSummary(holds[i].first, holds[i].second, 0.03)), c.reviews[i])
                << c.language;
        }
        for (std::size_t i = 0; i < leads.size(); ++i) {
            // The reason has to agree with the sign of the lead, since it is the sentence about
            // the reason that carries the standing looked for below.
            const HoldReason reason =
                leads[i] > 0 ? HoldReason::ProtectingTheLead : HoldReason::ChasingFromBehind;
            // The holds and the two chances stay the same for each lead, so a difference in the
            // spoken text comes from the reason and the lead.
            const HintWords words{{}, 0.5, 0.5, reason, leads[i]};
            const std::string spoken = str(spokenHint(words));
            // The standing is only a part of the whole hint, so it is searched for and not
            // compared as a whole.
            EXPECT_NE(spoken.find(c.standings[i]), std::string::npos)
                << c.language << ": " << spoken;
        }
    }
}

// ---- The English game is unchanged ---------------------------------------------------------

TEST(TranslationMatchTexts, InEnglishTheyReadAsTheTableHasAlwaysShownThem) {
    // Both arrays begin with the nine and are read at face - 1, which needs kNine to be 1 and the
    // faces to follow one another up to kAce.
    const std::array<const char*, 6> faces{"A NINE",  "A TEN",  "A JACK",
                                           "A QUEEN", "A KING", "AN ACE"};
    const std::array<const char*, 6> names{"NINE", "TEN", "JACK", "QUEEN", "KING", "ACE"};
    for (int face = kNine; face <= kAce; ++face) {
        EXPECT_EQ(str(faceWithArticle(face)), faces[face - 1]);
        EXPECT_EQ(str(faceNameText(face)), names[face - 1]);
    }
    // Zero is no face and gives an empty text, not an index before the first name.
    EXPECT_EQ(faceNameText(0), QString());
    const std::pair<Category, const char*> hands[] = {{Category::FiveOfAKind, "FIVE OF A KIND"},
                                                      {Category::FourOfAKind, "FOUR OF A KIND"},
                                                      {Category::FullHouse, "A FULL HOUSE"},
                                                      {Category::Straight, "A STRAIGHT"},
                                                      {Category::ThreeOfAKind, "THREE OF A KIND"},
                                                      {Category::TwoPairs, "TWO PAIRS"},
                                                      {Category::OnePair, "ONE PAIR"},
                                                      {Category::AceHigh, "AN ACE"},
                                                      {Category::None, ""}};
    for (const auto& [category, name] : hands)
        EXPECT_EQ(str(handText(category)), name);
    // Two spaces stand before the number, whether it has one digit or two; the text is not padded
    // to a fixed width.
    EXPECT_EQ(str(roundText(7)), "ROUND  7");
    EXPECT_EQ(str(roundText(20)), "ROUND  20");
    // Joins the two result lines of one outcome, so each case below is checked in a single
    // comparison.
    const auto lines = [](const RoundOutcome& outcome) {
        const RoundLines shown = roundLines(outcome);
        return str(shown.result3) + " / " + str(shown.result4);
    };
    EXPECT_EQ(lines({Side::Second, 25}), "PC WINS THIS ROUND / SCORE  25 POINTS");
    // The table's English keeps "POINTS" for a single point as well. This is the wording to
    // preserve, unlike the spoken sentences above, which agree with their count.
    EXPECT_EQ(lines({Side::First, 1}), "YOU WIN THIS ROUND / SCORE  1 POINTS");
    EXPECT_EQ(lines({Side::First, 50}), "YOU WIN THIS ROUND / SCORE  50 POINTS");
    // An outcome made with no values has no winner, and its second line says so in words where a
    // number would stand.
    EXPECT_EQ(lines({}), "DRAWN ROUND / SCORE NO POINTS");
    EXPECT_EQ(str(matchText(Side::First)), "*****     YOU  WIN     *****");
    EXPECT_EQ(str(matchText(Side::Second)), "*****     PC  WINS     *****");
    EXPECT_EQ(str(matchText(std::nullopt)), "*****    DRAWN GAME    *****");
    // The three banners have one length, with the stars at the same places: 5 stars, 18 characters
    // of text and blanks, 5 stars. The empty optional, a drawn game, is written with its type so
    // that the list has a single element type.
    for (const std::optional<Side> winner :
         {std::optional(Side::First), std::optional(Side::Second), std::optional<Side>()})
        EXPECT_EQ(matchText(winner).size(), 28);
}

// ---- Every screen in every language --------------------------------------------------------

// Why `text`, drawn with `flags` in `box`, would not show whole; empty when it does. A line
// shows when it fits the width and its capitals and baseline lie inside the box (the
// descenders of the table's one-line labels may touch the edge, as they do in English).
QString whyNotShown(const QString& text, const QFont& font, const QRect& box, int flags) {
    // The text is laid out by the same font, flags and box as the widget uses, then judged in two
    // steps: first its width, then the height of its first and last line. The result is a phrase
    // for the failure message, not just a yes or no.
    const QFontMetrics metrics(font);
    const QRect needed = metrics.boundingRect(box, flags, text);
    // With word wrap among the flags the text folds at the box's width, so this finds a single
    // word that is wider than the box. Without it, the whole line counts.
    if (needed.left() < box.left() || needed.right() > box.right())
        return QStringLiteral("%1 px wide in a box of %2").arg(needed.width()).arg(box.width());
    // The number of lines is recovered from the height. With a line spacing of 20 and a height of
    // 58, 2.9 rounds to 3 lines; the lower limit of 1 keeps a very low text from counting as none.
    const int lines = std::max(1, qRound(double(needed.height()) / metrics.lineSpacing()));
    // Carrying on that example, a top of 2 and an ascent of 15 put the first baseline at 17, and
    // the third line's baseline two spacings lower, at 57.
    const int firstBaseline = needed.top() + metrics.ascent();
    const int lastBaseline = firstBaseline + (lines - 1) * metrics.lineSpacing();
    // QRect's bottom() is the last row inside the box, one less than its edge, hence the + 1. A
    // box 60 high from 0 has bottom 59, and a baseline at 57 fits; in a box 56 high the limit is
    // 56 and the text is cut. The height needed, descenders included, is used only in the message.
    if (firstBaseline - metrics.capHeight() < box.top() || lastBaseline > box.bottom() + 1)
        return QStringLiteral("%1 lines, %2 px high in a box of %3")
            .arg(lines)
            .arg(needed.height())
            .arg(box.height());
    return {};
}

// A label or a wood-faced button as the player sees it: its text, and why it is cut.
struct Shown {
    QString text;
    // Empty when the text shows whole.
    QString fault;
};
std::optional<Shown> shownText(const QWidget* widget) {
    if (const auto* label = qobject_cast<const QLabel*>(widget)) {
        // A label wraps only when it is told to, so its own setting decides; forcing the wrap here
        // would hide a one-line label that runs out of its box.
        const int flags = int(label->alignment()) | (label->wordWrap() ? Qt::TextWordWrap : 0);
        return Shown{label->text(),
                     whyNotShown(label->text(), label->font(), label->contentsRect(), flags)};
    }
    // A button's text is measured centred and wrapped over the button's whole area, whatever kind
    // of button it is. Widgets that are neither label nor button give no value, and their
    // accessible texts are still read by the caller.
    if (const auto* button = qobject_cast<const QAbstractButton*>(widget)) {
        return Shown{button->text(), whyNotShown(button->text(), button->font(), button->rect(),
                                                 Qt::AlignCenter | Qt::TextWordWrap)};
    }
    return std::nullopt;
}

// Everything the player reads in one language: texts by where they stand, and the ones cut.
struct Reading {
    // The key is the place, not the text, so that readings in two languages can be laid side by
    // side. A second text under the same key replaces the first, which is why readEveryTableText
    // numbers its keys.
    std::map<std::string, QString> texts;
    // Faults are appended and not keyed, so one is kept even if its text is later replaced.
    std::vector<std::string> faults;

    void read(const std::string& where, const QWidget* widget) {
        // What a screen reader says of it counts as read too.
        if (!widget->accessibleName().isEmpty())
            texts[where + "@name"] = widget->accessibleName();
        // The suffix gives the spoken texts entries of their own beside the visible one, and the
        // comparison of German with English covers them too. They have no box to fit and cannot
        // add a fault.
        if (!widget->accessibleDescription().isEmpty())
            texts[where + "@description"] = widget->accessibleDescription();
        const auto shown = shownText(widget);
        // Both a widget that is neither label nor button and one with nothing written on it end
        // here, without an entry.
        if (!shown || shown->text.isEmpty())
            return;
        texts[where] = shown->text;
        if (!shown->fault.isEmpty())
            faults.push_back(where + " \"" + str(shown->text) + "\": " + str(shown->fault));
    }
    void readScreen(const QString& name, QWidget* screen) {
        // The assertion leaves this method only, not the test that called it. The failure is
        // recorded and the reading goes on with the next screen.
        ASSERT_NE(screen, nullptr) << str(name);
        read(str(name), screen);
        // The search goes down through the children of children and takes hidden widgets along.
        // Those without a name have no stable key, and names that begin with "qt_" belong to parts
        // Qt makes for itself; both are passed over.
        for (const QWidget* widget : screen->findChildren<QWidget*>()) {
            if (!widget->objectName().isEmpty() && !widget->objectName().startsWith(u"qt_"))
                read(str(name + QLatin1Char('/') + widget->objectName()), widget);
        }
    }
};

// Puts every text the match can show on the table's lines, one after another, and reads each.
void readEveryTableText(DiceTable& table, Reading& reading) {
    // Builds names such as "Message(2)", the way the table's numbered controls are called. The
    // result lines are named without brackets and are looked up separately below.
    const auto line = [&](const char* group, int index) {
        return table.findChild<QLabel*>(
            QStringLiteral("%1(%2)").arg(QLatin1String(group)).arg(index));
    };
    // Makes each key different, such as "frmGame/Message(1)#0", though the same label is used
    // again and again. The calls below must come in the same order and number in each language, or
    // the keys of two readings would no longer pair up.
    int n = 0;
    // Sets the text through the table's own method and reads the label straight after, before the
    // next text replaces it. The setter is a parameter because messages, results and scores are
    // set by different methods.
    const auto put = [&](QWidget* label, auto set, const QString& text) {
        set(text);
        reading.read("frmGame/" + str(label->objectName()) + "#" + std::to_string(n++), label);
    };
    const auto message = [&](int i, const QString& text) {
        put(
            line("Message", i), [&](const QString& t) { table.setMessage(i, t); }, text);
    };
    const auto result = [&](int i, const QString& text) {
        put(
            table.findChild<QLabel*>(QStringLiteral("Result%1").arg(i)),
            [&](const QString& t) { table.setResultText(i, t); }, text);
    };

    message(1, MatchText::tr("LET'S SEE WHO GOES FIRST"));
    // The rounds are gone through from 1 to 20, so the numbers with one digit and with two are
    // both measured in each language.
    for (int round = 1; round <= 20; ++round)
        message(1, roundText(round));
    for (const std::optional<Side> winner :
         {std::optional(Side::First), std::optional(Side::Second), std::optional<Side>()})
        message(1, matchText(winner));
    message(2, MatchText::tr("*****    YOUR  TURN    *****"));
    message(2, MatchText::tr("*****    PC's  TURN    *****"));
    // The article and the face are put into the sentence as one piece, so each face gives a text
    // of a different width and is tried by itself.
    for (int face = kNine; face <= kAce; ++face) {
        message(2, MatchText::tr("YOU ROLLED %1").arg(faceWithArticle(face)));
        message(3, MatchText::tr("PC ROLLED %1").arg(faceWithArticle(face)));
    }
    message(3, MatchText::tr("PC'S TURN"));
    message(3, MatchText::tr("FIRST DICE ROLL"));
    message(3, MatchText::tr("SECOND DICE ROLL"));
    message(4, MatchText::tr("PC WILL GO FIRST"));
    message(4, MatchText::tr("YOU MAY GO FIRST"));
    message(4, MatchText::tr("THE SAME - LET'S TRY AGAIN"));
    message(4, MatchText::tr("HOLDING NONE"));
    // Walking the categories by number needs them to be consecutive and rising from AceHigh to
    // FiveOfAKind. A category added outside that range would not be read here.
    for (int c = int(Category::AceHigh); c <= int(Category::FiveOfAKind); ++c) {
        const auto category = static_cast<Category>(c);
        // Rows 1 and 2 both get the sentence of either side, as the rows are boxes of their own
        // and a text that fits one need not fit the other.
        for (int row = 1; row <= 2; ++row) {
            result(row, MatchText::tr("YOU THREW %1").arg(handText(category)));
            result(row, MatchText::tr("PC THREW %1").arg(handText(category)));
        }
        for (const std::optional<Side> winner :
             {std::optional(Side::First), std::optional(Side::Second), std::optional<Side>()}) {
            // The points change with the category and the wording with the winner, so the two
            // lines are measured for each combination. With no winner the points are passed all
            // the same.
            const RoundLines lines = roundLines({winner, pointsOf(category)});
            result(3, lines.result3);
            result(4, lines.result4);
        }
    }
    // A drawn round, in the narrow scoreboard cells.
    put(
        line("UserScore", 20), [&](const QString&) { table.showRound(20, RoundOutcome{}); },
        QString());
    // The showRound() call above has already filled both cells of round 20, so this setter does
    // nothing and the other side's cell is just read.
    put(
        line("PCScore", 20), [](const QString&) {}, QString());
}

// Opens every screen of the whole program and reads it, with the table's every line and the
// high scores asking for a name.
Reading readEverything() {
    // The program is started inside this function, so its screens are made in whatever language is
    // in force at the call. Callers create their Translations object first and keep it until the
    // reading is back.
    Reading reading;
    ShellTestApp shell;
    ScreenHost& screens = shell.screens();
    // The menu texts are taken from the actions and get no fault check: a menu makes itself as
    // wide as its items.
    for (const char* item : {"mnuGame", "mnuNewGame", "mnuPlayers", "mnuScores", "mnuOptions",
                             "mnuExit", "mnuHelp", "mnuInstr", "Support", "mnuAbout"}) {
        const QAction* action = shell.frame().menuItem(QString::fromLatin1(item));
        if (action)
            reading.texts[std::string("frmMain/") + item] = action->text();
        else
            ADD_FAILURE() << "no menu item " << item;
    }
    screens.showTitle();
    reading.readScreen(QStringLiteral("frmSplash"), shell.screen(QStringLiteral("frmSplash")));
    const std::pair<void (ScreenHost::*)(), const char*> others[] = {
        {&ScreenHost::showHelp, "frmHelp"},       {&ScreenHost::showAbout, "frmAbout"},
        {&ScreenHost::showSupport, "frmSupport"}, {&ScreenHost::showOptions, "frmOptions"},
        {&ScreenHost::showGame, "frmGame"},
    };
    for (const auto& [show, name] : others) {
        (screens.*show)();
        shell.settle();
        reading.readScreen(QString::fromLatin1(name), shell.screen(QString::fromLatin1(name)));
    }
    // The high total is set before the scores open, so that they ask for a name; the check for
    // NameLabel below shows that they did.
    shell.app().totals() = {999, 0};
    screens.showScores();
    shell.settle();
    reading.readScreen(QStringLiteral("frmScores"), shell.screen(QStringLiteral("frmScores")));
    EXPECT_TRUE(reading.texts.count("frmScores/NameLabel")) << "the name entry was not shown";
    // The table is the one opened by showGame() in the loop above. Its lines come last because
    // they overwrite what the game screen showed when it was read.
    if (DiceTable* table = screens.game())
        readEveryTableText(*table, reading);
    return reading;
}

TEST(TranslationScreens, EveryTextFitsItsBoxInEveryLanguage) {
    for (const QString& language : everyLanguage()) {
        const Translations speaking({language});
        // A catalogue the choice of language never picks would be read here in English.
        ASSERT_EQ(str(speaking.language()), language == u"en" ? "" : str(language));
        const Reading reading = readEverything();
        // A reading that found few widgets would also have no faults. The lower limit makes sure
        // that there was something to measure.
        EXPECT_GT(reading.texts.size(), 150u);
        EXPECT_TRUE(reading.faults.empty()) << str(language) << ", cut or too wide:\n"
                                            << ::testing::PrintToString(reading.faults);
    }
}

TEST(TranslationScreens, GermanLeavesNothingVisibleInEnglish) {
    // This reading has to come before the German object below exists; made after it, both readings
    // would be German and each text would look untranslated.
    const Reading english = readEverything();
    const Translations german({QStringLiteral("de")});
    ASSERT_EQ(str(german.language()), "de");
    const Reading translated = readEverything();
    // Names, numbers and the words German shares with English.
    const std::set<QString> same{
        QStringLiteral("OK"),       QStringLiteral("PC"),
        QStringLiteral("Quorvane"), QStringLiteral("Velmora Software"),
        QStringLiteral("Name"),     QStringLiteral("Version 1.0.4"),
        QStringLiteral("Normal"),   QStringLiteral("Support"),
    };
    // The support addresses are the same in every language.
    const std::set<std::string> addresses{"frmSupport/Label4", "frmSupport/Label6"};
    // Texts without a letter, such as scores, are rightly the same in both languages and are not
    // counted.
    static const QRegularExpression letter(QStringLiteral("[A-Za-z]"));
    std::vector<std::string> untranslated;
    // Equal numbers, together with the lookup of each German key in the English reading, show that
    // both readings cover exactly the same places.
    ASSERT_EQ(english.texts.size(), translated.texts.size());
    for (const auto& [where, text] : translated.texts) {
        const auto found = english.texts.find(where);
        ASSERT_NE(found, english.texts.end()) << where;
        // A text is reported when it equals the English at the same place, has a letter in it, and
        // neither the text nor the place is among the exceptions. The text is trimmed first, as
        // some captions carry blanks or line breaks.
        if (text == found->second && text.contains(letter) && !same.count(text.trimmed()) &&
            !addresses.count(where))
            untranslated.push_back(where + " \"" + str(text) + "\"");
    }
    EXPECT_TRUE(untranslated.empty()) << ::testing::PrintToString(untranslated);
}

// Two players' names on the table's lines, in every language: the widest name the players box
// takes, in capitals as the table writes it, is shortened with an ellipsis where the line needs
// it, and the line's own words stay whole.
TEST(TranslationScreens, PlayersNamesFitTheTablesLinesInEveryLanguage) {
    // As wide as the high-score table's Name column takes, and wider still in capitals.
    const QString widest = tableName(QStringLiteral("Wwwwwwwwww"));
    // A fresh game screen is made for each language, after the Translations object, so the labels
    // and the patterns below are in the same language.
    for (const QString& language : everyLanguage()) {
        const Translations speaking({language});
        ShellTestApp shell;
        shell.screens().showGame();
        shell.settle();
        DiceTable* table = shell.screens().game();
        ASSERT_NE(table, nullptr);
        const auto check = [&](const char* control, const QString& pattern, auto set) {
            // One name of two letters and the widest one, so that each line is tried with room to
            // spare and with too little.
            for (const QString& name : {QStringLiteral("BO"), widest}) {
                set(pattern, name);
                const auto* label = table->findChild<QLabel*>(QLatin1String(control));
                const QString shown = label->text();
                EXPECT_EQ(str(shownText(label)->fault), "")
                    << str(language) << " " << control << " \"" << str(shown) << "\"";
                // The name, or its start and an ellipsis, in the place of %1.
                const qsizetype at = pattern.indexOf(QStringLiteral("%1"));
                // Without %1 in the pattern the position would be -1, and the pieces cut from the
                // line below would mean nothing.
                ASSERT_GE(at, 0) << str(pattern);
                EXPECT_TRUE(shown.startsWith(pattern.left(at)) &&
                            shown.endsWith(pattern.mid(at + 2)))
                    << str(language) << " \"" << str(shown) << "\"";
                // Takes out what stands in the name's place. For the pattern "XX %1 YY" and the
                // line "XX BO YY", %1 begins at 3 and the fixed words count 8 - 2 = 6 characters,
                // so 8 - 6 = 2 characters are taken from 3: "BO".
                const QString said = shown.mid(at, shown.size() - (pattern.size() - 2));
                // Either the name is there in full, or what is left of it after taking off the
                // ellipsis, U+2026, is the beginning of the name.
                EXPECT_TRUE(said == name ||
                            (said.endsWith(QChar(0x2026)) && name.startsWith(said.chopped(1))))
                    << str(language) << " \"" << str(shown) << "\"";
            }
        };
        // Returns a setter bound to one line, in the form check() calls it: pattern first, then
        // name.
        const auto message = [&](int line) {
            return [table, line](const QString& p, const QString& n) {
                table->setNamedMessage(line, p, n);
            };
        };
        const auto result = [&](int line) {
            return [table, line](const QString& p, const QString& n) {
                table->setNamedResultText(line, p, n);
            };
        };
        // The control's name and the line number must mean the same label: the setter writes to
        // the numbered line, while check() reads the label by its name.
        check("Message(2)", namedTurnBanner(), message(2));
        check("Message(1)", namedWinsMatch(), message(1));
        check("Message(3)", namedThrowOffTurn(), message(3));
        check("Message(4)", namedGoesFirst(), message(4));
        for (int face = kNine; face <= kAce; ++face)
            check("Message(2)", namedRolled(face), message(2));
        for (int c = int(Category::AceHigh); c <= int(Category::FiveOfAKind); ++c)
            check("Result1", namedThrew(static_cast<Category>(c)), result(1));
        check("Result3", namedWinsRound(), result(3));
        // The scoreboard's heads.
        Seats seats;
        // The second seat is given to a person, so that the scoreboard shows two players' names.
        // The first name goes to Label2 and the second to Label3.
        seats.players[at(Side::Second)] = Player::Person;
        seats.names = {widest, QStringLiteral("Bo")};
        table->seatPlayers(seats);
        for (const char* head : {"Label2", "Label3"}) {
            const auto* label = table->findChild<QLabel*>(QLatin1String(head));
            EXPECT_EQ(str(shownText(label)->fault), "") << str(language) << " " << head;
        }
        // The name was given as "Bo", so this also shows that the scoreboard writes names in
        // capitals. The widest name, in the other head, has to end in an ellipsis in each
        // language.
        EXPECT_EQ(str(table->findChild<QLabel*>(QStringLiteral("Label3"))->text()), "BO");
        EXPECT_TRUE(
            table->findChild<QLabel*>(QStringLiteral("Label2"))->text().endsWith(QChar(0x2026)));
    }
}

// A name the English lines show whole is shown whole in every language: no line's own words
// crowd out a name that English leaves room for.
TEST(TranslationScreens, ANameEnglishShowsWholeIsWholeInEveryLanguage) {
    // Put into the form the table shows, because the search below looks for exactly these letters
    // in the label.
    const QString name = tableName(QStringLiteral("Benedetta"));
    std::map<std::string, bool> wholeInEnglish; // by line and text
    for (const QString& language : everyLanguage()) {
        const Translations speaking({language});
        ShellTestApp shell;
        shell.screens().showGame();
        shell.settle();
        DiceTable* table = shell.screens().game();
        ASSERT_NE(table, nullptr);
        // The patterns are fetched anew for each language, while the first entry stays the same in
        // all of them and serves as the key to the English result.
        std::vector<std::tuple<std::string, const char*, QString>> lines; // what, line, text
        lines.emplace_back("turn", "Message(2)", namedTurnBanner());
        lines.emplace_back("match", "Message(1)", namedWinsMatch());
        lines.emplace_back("throw-off turn", "Message(3)", namedThrowOffTurn());
        lines.emplace_back("first", "Message(4)", namedGoesFirst());
        lines.emplace_back("round", "Result3", namedWinsRound());
        for (int face = kNine; face <= kAce; ++face)
            lines.emplace_back("rolled " + std::to_string(face), "Message(2)", namedRolled(face));
        for (int c = int(Category::AceHigh); c <= int(Category::FiveOfAKind); ++c)
            lines.emplace_back("threw " + std::to_string(c), "Result1",
                               namedThrew(static_cast<Category>(c)));
        for (const auto& [what, control, pattern] : lines) {
            // The line number is read out of the control's name: in "Message(2)" the digit is the
            // character at position 8, in "Result3" it is the last one. That holds for lines of
            // one digit.
            if (QLatin1String(control).startsWith(u"Message"))
                table->setNamedMessage(QString::fromLatin1(control).at(8).digitValue(), pattern,
                                       name);
            else
                table->setNamedResultText(QString::fromLatin1(control).back().digitValue(), pattern,
                                          name);
            const QString shown = table->findChild<QLabel*>(QLatin1String(control))->text();
            const bool whole = shown.contains(name);
            if (language == u"en") {
                // Filled on the first turn, as everyLanguage() begins with English. A line missing
                // from the map would read as false and would not be checked.
                wholeInEnglish[what] = whole;
            } else if (wholeInEnglish[what]) {
                // A line that already shortens the name in English is let through in the other
                // languages too; the rule is that none does worse than English.
                EXPECT_TRUE(whole) << str(language) << " " << what << ": \"" << str(shown) << "\"";
            }
        }
    }
    // The name is one English shows whole where a player's name matters most: the throw-off.
    EXPECT_TRUE(wholeInEnglish["rolled 2"]);
}

// The hint's line is made only when a hint is asked for, so it is read on a table of its own,
// with the widest holds and chances it can show.

// The hint's lines are made only when a hint is asked for, so they are read on a table of their
// own, with the widest holds, chances and reasons they can show.
TEST(TranslationScreens, TheHintLineFitsInEveryLanguage) {
    for (const QString& language : everyLanguage()) {
        const Translations speaking({language});
        // A catalogue the choice of language never picks would be read here in English.
        ASSERT_EQ(str(speaking.language()), language == u"en" ? "" : str(language));
        // Declared before the view so that it is destroyed after it. The pictures made below have
        // the table as parent, and it deletes them.
        QWidget table;
        std::array<PictureBox*, 5> dice{};
        for (int die = 1; die <= 5; ++die) {
            auto* picture = new PictureBox(&table);
            // The five pictures stand in a row, 64 wide with 8 between them: the first begins at 8
            // + 72 = 80, the fifth at 368 and ends at 432.
            picture->setGeometry(8 + 72 * die, 176, 64, 64);
            dice[die - 1] = picture;
        }
        Controls controls(nullptr);
        HintView view(&table, controls, dice, [](const QString&) {});
        MatchState state;
        // Gives the dice five different values that follow one another from the nine, so the state
        // holds a complete throw when the hint is asked for.
        for (int die = 1; die <= 5; ++die)
            state.dice[die - 1].value = kNine + die - 1;
        state.opener = Side::First;
        state.currentPlayer = Side::First;
        state.roundNo = 1;
        // The hint has to be shown once for its label to exist; the search below would find
        // nothing before that.
        view.showFor(state);
        auto* line = table.findChild<QLabel*>(QStringLiteral("HintLine"));
        ASSERT_NE(line, nullptr);
        // Holds from none to five dice, leads of three digits with either sign, and each a
        // different reason, because the length of the lines depends on them together.
        const HintWords widest[] = {
            {{true, true, true, true, false}, 0.995, 0.995, HoldReason::ChasingFromBehind, -100},
            {{false, false, false, false, false}, 0.5, 0.5, HoldReason::ProtectingTheLead, 100},
            {{true, true, true, true, true}, 1.0, 0.004, HoldReason::MatchNeedsMore, 100},
            {{true, true, true, true, true}, 1.0, 0.995, HoldReason::SaferForTheMatch, -100},
            {{true, true, true, true, true}, 1.0, 0.995, HoldReason::None, 0},
        };
        for (const HintWords& words : widest) {
            // The text is put straight into the label, past the view. The label keeps the font,
            // box and wrapping the view gave it, and gets texts that no ordinary state would
            // easily bring about.
            line->setText(hintLines(words));
            EXPECT_EQ(str(shownText(line)->fault), "")
                << str(language) << " \"" << str(line->text()) << "\"";
        }
    }
}

TEST(TranslationScreens, TheRecordingHoldsTheTextThePlayerSees) {
    const Translations french({QStringLiteral("fr-FR")});
    ShellTestApp shell;
    shell.screens().showTitle();
    shell.screens().showGame();
    shell.settle();
    // Goes through the recorded lines to the end and keeps the value of the last match, so a
    // caption that was set twice is judged by what stands at the end. A control without a recorded
    // text gives an empty string.
    const auto recorded = [&shell](const char* ctl) {
        QString value;
        for (const QJsonObject& line : shell.lines()) {
            if (line.value(u"ev").toString() == u"set" &&
                line.value(u"ctl").toString() == QLatin1String(ctl) &&
                line.value(u"prop").toString() == u"text")
                value = line.value(u"value").toString();
        }
        return value;
    };
    // The line breaks around the word belong to the caption and have to survive the translation.
    EXPECT_EQ(str(recorded("PlayGame")), "\nJouer\n");
    EXPECT_EQ(str(recorded("NewGame")), "Nouvelle partie");
    EXPECT_EQ(str(recorded("Label1")), "Manche");
}

TEST(TranslationScreens, TheQuestionBoxAnswersInTheLanguage) {
    const Translations spanish({QStringLiteral("es-ES")});
    QWidget frame;
    const Questions::Answerer ask = Questions::messageBox(&frame);
    // Collected while the box is open, and compared after it has closed.
    QStringList buttons;
    // Reads the open box's buttons and answers No; should the box never open, the second
    // timer ends the wait.
    const auto answer = [&buttons](bool read) {
        // The box is made inside the call to ask(), so no pointer to it is at hand; it is found
        // among the application's open windows.
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            auto* box = qobject_cast<QMessageBox*>(widget);
            if (!box || !box->isVisible())
                continue;
            // The second timer adds empty strings in place of the captions. A box that had to be
            // closed by it therefore fails the final comparison, even if the answer was No.
            for (const QAbstractButton* button : box->buttons())
                buttons.push_back(read ? button->text() : QString());
            box->button(QMessageBox::No)->click();
        }
    };
    QTimer reader, guard;
    reader.setSingleShot(true);
    guard.setSingleShot(true);
    QObject::connect(&reader, &QTimer::timeout, [&answer] { answer(true); });
    QObject::connect(&guard, &QTimer::timeout, [&answer] { answer(false); });
    // Both timers are started before ask() is called, since that call does not return until the
    // box is answered; they fire from the event loop that runs meanwhile. When the first one has
    // done its work, ask() returns and the second is destroyed with the test before its 5 seconds
    // are over.
    reader.start(0);
    guard.start(5000);
    EXPECT_FALSE(ask(App::newGameQuestion()));
    // The order of the buttons depends on the platform's style, so they are sorted before the
    // comparison. The ampersands mark the keys and are part of the captions.
    buttons.sort();
    EXPECT_EQ(str(buttons.join(QLatin1Char('|'))), "&No|&S\u00ed");
}

// The high-score prompt names the points in some languages, and counts them there.
TEST(TranslationPlurals, TheHighScorePromptCountsThePoints) {
    const struct {
        const char* language;
        const char* one;  // with 1 point, %1 the total
        const char* more; // with 2 or 5
    } cases[] = {
        {"en", "You have a New High Score of %1. Type your name then click OK.",
         "You have a New High Score of %1. Type your name then click OK."},
        {"de", "%1 Punkt reicht für die Bestenliste! Trag dich ein, dann OK.",
         "%1 Punkte reichen für die Bestenliste! Trag dich ein, dann OK."},
        {"fr", "Votre %1 point est classé\u202f! Tapez votre nom puis cliquez sur OK.",
         "Vos %1 points sont classés\u202f! Tapez votre nom puis cliquez sur OK."},
        {"es", "¡%1 punto: entras en los récords! Escribe tu nombre y pulsa OK.",
         "¡%1 puntos: entras en los récords! Escribe tu nombre y pulsa OK."},
        {"it", "Con %1 punto entri in classifica. Scrivi il tuo nome e fai clic su OK.",
         "Con %1 punti entri in classifica. Scrivi il tuo nome e fai clic su OK."},
        {"pt_BR", "Seu %1 ponto está no ranking. Digite seu nome e clique em OK.",
         "Seus %1 pontos estão no ranking. Digite seu nome e clique em OK."},
    };
    // As with the counted sentences above, a new catalogue needs a row of its own here.
    ASSERT_EQ(std::size(cases), std::size_t(everyLanguage().size()));
    for (const auto& c : cases) {
        const Translations speaking({QString::fromLatin1(c.language)});
        // A total of 1 takes the first form, 2 and 5 the second. The program is made anew for each
        // total, so no entry from the total before stands in the scores.
        for (const int total : {1, 2, 5}) {
            ShellTestApp shell;
            shell.app().totals() = {total, 0};
            shell.screens().showScores();
            shell.settle();
            const auto* prompt = shell.screen(QStringLiteral("frmScores"))
                                     ->findChild<QLabel*>(QStringLiteral("NameLabel"));
            ASSERT_NE(prompt, nullptr);
            // The total is put in place of %1 in the expected text: in German, 1 gives "1 Punkt
            // reicht" and 5 gives "5 Punkte reichen". English reads the same for both.
            EXPECT_EQ(str(prompt->text()),
                      str(QString::fromUtf8(total == 1 ? c.one : c.more).arg(total)))
                << c.language;
        }
    }
}

// ---- Qt's own words ------------------------------------------------------------------------

// The words Qt itself puts on the screen in English: the menus' shortcuts and a text box's menu.
const std::set<QString> kQtEnglish{
    QStringLiteral("Ctrl"),  QStringLiteral("Shift"),  QStringLiteral("Undo"),
    QStringLiteral("Redo"),  QStringLiteral("Cut"),    QStringLiteral("Copy"),
    QStringLiteral("Paste"), QStringLiteral("Delete"), QStringLiteral("Select"),
    QStringLiteral("All"),
};

TEST(TranslationQtWords, GermanMenusShortcutsAndTheNameBoxMenuSpeakGerman) {
    // Qt's words come from a file of the Qt installation, not from this program, so a system
    // without it skips the test and does not fail it.
    if (!QFileInfo::exists(QLibraryInfo::path(QLibraryInfo::TranslationsPath) +
                           QStringLiteral("/qtbase_de.qm")))
        GTEST_SKIP() << "Qt's own German catalogue is not installed (Debian package "
                        "qt6-translations-l10n), so Qt's words cannot be German here";
    const Translations german({QStringLiteral("de-DE")});
    ShellTestApp shell;
    std::vector<std::pair<std::string, QString>> read; // where, text
    for (QAction* menu : shell.frame().menuBar()->actions()) {
        read.emplace_back("menu", menu->text());
        for (const QAction* item : menu->menu()->actions()) {
            read.emplace_back("menu item", item->text());
            // NativeText writes the key names in the language in force, as the menu shows them.
            // The portable form keeps "Ctrl" in each language and would prove nothing.
            if (!item->shortcut().isEmpty())
                read.emplace_back(str(item->text()),
                                  item->shortcut().toString(QKeySequence::NativeText));
        }
    }
    EXPECT_EQ(str(shell.frame()
                      .menuItem(QStringLiteral("mnuNewGame"))
                      ->shortcut()
                      .toString(QKeySequence::NativeText)),
              "Strg+N");

    // The total is high enough to bring up the name entry, whose text box has the menu to be read.
    shell.app().totals() = {999, 0};
    shell.screens().showScores();
    shell.settle();
    auto* nameBox = shell.screen(QStringLiteral("frmScores"))->findChild<QLineEdit*>();
    ASSERT_NE(nameBox, nullptr);
    // The menu belongs to the caller, so the pointer has to delete it. It is never opened, only
    // its actions are read.
    const std::unique_ptr<QMenu> boxMenu(nameBox->createStandardContextMenu());
    for (const QAction* item : boxMenu->actions()) {
        if (!item->isSeparator())
            read.emplace_back("name box menu", item->text());
    }
    // Guards the check below, which an almost empty list would pass.
    ASSERT_GE(read.size(), 20u) << "the menus were not all read";

    static const QRegularExpression words(QStringLiteral("[A-Za-z]+"));
    std::vector<std::string> english;
    for (const auto& [where, text] : read) {
        // The ampersand is taken out first, because it can stand inside a word: "Cu&t" would fall
        // apart into "Cu" and "t" and "Cut" would go unnoticed. Whole words are compared, so a
        // German word that merely begins with "All" is no match.
        for (const auto& word : words.globalMatch(QString(text).remove(QLatin1Char('&')))) {
            if (kQtEnglish.count(word.captured())) {
                english.push_back(where + ": \"" + str(text) + "\"");
                // One English word is enough to report the text, and the break keeps it from being
                // listed twice.
                break;
            }
        }
    }
    EXPECT_TRUE(english.empty()) << ::testing::PrintToString(english);
}

// The instructions write each of the menus' shortcuts as the menus show it in the language:
// "Strg+N" in German, "Control+N" in Spanish, never another spelling of the same keys.
TEST(TranslationQtWords, TheInstructionsWriteTheMenusShortcutsAsTheMenusShowThem) {
    // The page is filled in with made-up contact details; this test looks only at its shortcuts.
    Links links;
    links.supportMail = QStringLiteral("help@quorvane.test");
    links.webSite = QStringLiteral("https://quorvane.test/");
    QStringList checked;
    for (const QString& language : catalogueLanguages()) {
        // Without Qt's own catalogue of the language the menus stay English.
        if (!QFileInfo::exists(QLibraryInfo::path(QLibraryInfo::TranslationsPath) +
                               QStringLiteral("/qtbase_%1.qm").arg(language)))
            continue;
        // Remembers that at least one language could be compared, which decides at the end between
        // a pass and a skip.
        checked.push_back(language);
        const Translations speaking({language});
        ShellTestApp shell;
        const QString page = HelpScreen::instructionsHtml(links);
        int shortcuts = 0;
        for (QAction* menu : shell.frame().menuBar()->actions()) {
            for (const QAction* item : menu->menu()->actions()) {
                const QString shown = item->shortcut().toString(QKeySequence::NativeText);
                // Items without a shortcut give an empty text and are left out here as well.
                if (!shown.contains(QLatin1Char('+')))
                    continue; // a single key, as F1, is written one way only
                ++shortcuts;
                // "Ctrl+N", "Control+N", "Strg+N": any spelling of the modifier before the key.
                const QRegularExpression written(
                    QStringLiteral("[^\\s>;,(]+\\+") +
                    QRegularExpression::escape(shown.section(QLatin1Char('+'), -1)) +
                    QStringLiteral("(?!\\w)"));
                // For "Strg+N" the pattern looks for "+N" with a modifier of whatever spelling
                // before it and no letter or digit after it, so "+Neu" is not taken. Searching for
                // the exact text instead would overlook a second, different spelling on the page.
                int found = 0;
                for (const auto& match : written.globalMatch(page)) {
                    ++found;
                    EXPECT_EQ(str(match.captured()), str(shown)) << str(language);
                }
                // A shortcut that the page does not mention would make no comparison above, so at
                // least one mention is required.
                EXPECT_GE(found, 1)
                    << str(language) << ": the instructions never name " << str(shown);
            }
        }
        // Guards against a change in the menus after which the inner loop would find little or
        // nothing to compare.
        EXPECT_GE(shortcuts, 3) << str(language) << ": the menus' shortcuts were not all read";
    }
    // The skip comes after the loop, so it applies only when not one language had Qt's catalogue;
    // with some of them installed, those are checked and the others passed over.
    if (checked.isEmpty())
        GTEST_SKIP() << "none of Qt's own catalogues of the languages is installed (Debian "
                        "package qt6-translations-l10n)";
}

// ---- The instructions ----------------------------------------------------------------------

TEST(TranslationInstructions, EachLanguageHasItsOwnWithTheSamePicturesAndLinks) {
    Links links;
    links.supportMail = QStringLiteral("help@quorvane.test");
    links.webSite = QStringLiteral("https://quorvane.test/");
    // Built before the loop creates a Translations object, so this is the English page the others
    // are held against.
    const QString english = HelpScreen::instructionsHtml(links);
    static const QRegularExpression picture(QStringLiteral("<img src=\"wee:[1-6]\""));
    // Lists the pictures in the order of the page, repeats included, so the comparison notices one
    // that is moved, missing or of another face.
    const auto pictures = [](const QString& html) {
        QStringList found;
        for (const auto& match : picture.globalMatch(html))
            found.push_back(match.captured());
        return found;
    };
    // The English page is the measure for the others, so its own count is fixed here. A picture
    // added to it needs a new number.
    ASSERT_EQ(pictures(english).size(), 40);
    for (const QString& language : catalogueLanguages()) {
        const Translations speaking({language});
        const QString html = HelpScreen::instructionsHtml(links);
        // An equal page would mean that the language has none of its own and the English one was
        // served.
        EXPECT_NE(html, english) << str(language);
        // HTML names a region with a hyphen: "pt-BR".
        const QString tag = QString(language).replace(QLatin1Char('_'), QLatin1Char('-'));
        // The closing quote is left out of the search, so the attribute has to begin with the tag
        // but may go on after it.
        EXPECT_TRUE(html.contains(QStringLiteral("<html lang=\"") + tag)) << str(language);
        EXPECT_EQ(pictures(html), pictures(english)) << str(language);
        EXPECT_EQ(html.count(QStringLiteral("mailto:help@quorvane.test")), 1) << str(language);
        EXPECT_EQ(html.count(QStringLiteral("href=\"https://quorvane.test/\"")), 1);
        // Double braces mark the places to be filled in, such as the web link; none may remain in
        // the finished page.
        EXPECT_FALSE(html.contains(QStringLiteral("{{"))) << str(language);
    }
}

// The outline of an instructions page, in order: each paragraph by its opening tag (a heading's
// style, a centred row of pictures), each picture by its face, each link by its address. Each
// item carries the heading it stands under, to say where two pages part.
struct PageItem {
    QString item;
    QString section;
};
std::vector<PageItem> pageOutline(const QString& html) {
    // Three alternatives: a paragraph's opening tag, a picture with its address in group 1, a link
    // with its address in group 2. White space or the closing bracket has to follow "<p", so
    // "<pre>" is not taken for a paragraph.
    static const QRegularExpression tag(QStringLiteral(
        "<p(?:\\s[^>]*)?>|<img\\s[^>]*src=\"([^\"]*)\"|<a\\s[^>]*href=\"([^\"]*)\""));
    // Starts at the body, so that nothing in the page's head gets into the outline.
    const QString body = html.mid(html.indexOf(QLatin1String("<body")));
    std::vector<PageItem> outline;
    QString section;
    for (const auto& match : tag.globalMatch(body)) {
        const QString found = match.captured();
        if (found.startsWith(QLatin1String("<p"))) {
            // Headings are known by their font size alone, as they are written as paragraphs too.
            // A heading in another size would not begin a new section.
            if (found.contains(QLatin1String("font-size:19px")) ||
                found.contains(QLatin1String("font-size:21px"))) {
                // The heading's text runs from the end of its tag to the next tag: from a heading
                // written as "Game Summary" before its closing tag, exactly these words are taken.
                // The section changes before the item is stored, so the heading stands under
                // itself.
                const qsizetype end = body.indexOf(QLatin1Char('<'), match.capturedEnd());
                section = body.mid(match.capturedEnd(), end - match.capturedEnd());
            }
            // The whole opening tag is the item, so a paragraph with a changed style is a
            // departure as well, while its words are not compared.
            outline.push_back({found, section});
        } else if (found.startsWith(QLatin1String("<img"))) {
            outline.push_back({QStringLiteral("picture ") + match.captured(1), section});
        } else {
            outline.push_back({QStringLiteral("link ") + match.captured(2), section});
        }
    }
    return outline;
}

// Where `translated` first departs from the outline of `english`; empty when they match.
std::string outlineDifference(const QString& english, const QString& translated) {
    const std::vector<PageItem> want = pageOutline(english);
    const std::vector<PageItem> have = pageOutline(translated);
    // Runs to the end of the longer outline, with "(the end)" for the shorter one, so that items
    // missing at the end and items too many are both found. The message counts from 1 and names
    // the section by the English page; what comes after its end is placed in its last section.
    for (std::size_t i = 0; i < std::max(want.size(), have.size()); ++i) {
        const QString wanted = i < want.size() ? want[i].item : QStringLiteral("(the end)");
        const QString found = i < have.size() ? have[i].item : QStringLiteral("(the end)");
        if (wanted != found)
            return "item " + std::to_string(i + 1) + ", in \"" +
                   str(i < want.size() ? want[i].section : want.back().section) + "\": wants " +
                   str(wanted) + ", has " + str(found);
    }
    return {};
}

QString readSource(const QString& relative) {
    // A page that cannot be read comes back empty, with no error of its own, so the caller has to
    // check. The text is the raw source, with its places still to be filled in.
    QFile file(sourcePath(relative));
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

TEST(TranslationInstructions, TheOutlineCheckFindsEachDeparture) {
    const QString english = readSource(QStringLiteral("assets/instructions.html"));
    ASSERT_FALSE(english.isEmpty());
    // The position of the last heading, from which the first case cuts away everything up to the
    // end of the body.
    const qsizetype lastHeading = english.lastIndexOf(QLatin1String("<p style=\"font-size:19px"));
    const struct {
        const char* what;
        QString page;
        const char* told;
    } cases[] = {
        {"the last section left out",
         english.left(lastHeading) + english.mid(english.lastIndexOf(QLatin1String("</body>"))),
         "wants <p style="},
        {"a picture of another face",
         QString(english).replace(english.indexOf(u"wee:5"), 5, QStringLiteral("wee:4")),
         "wants picture wee:5, has picture wee:4"},
        {"a paragraph made a heading",
         QString(english).replace(QStringLiteral("<p>The game consists"),
                                  QStringLiteral("<p style=\"font-size:19px;\">The game consists")),
         "in \"Game Summary\""},
        {"a link lost",
         QString(english).replace(QStringLiteral("<a href=\"{{WEB_HREF}}\""),
                                  QStringLiteral("<span")),
         "wants link {{WEB_HREF}}"},
    };
    // Shows first that a page does not differ from itself; otherwise a message in the cases below
    // would prove little.
    EXPECT_EQ(outlineDifference(english, english), "");
    for (const auto& c : cases) {
        // If the wording a case replaces disappears from the English page, the replacement changes
        // nothing. This points at the outdated case and not at the outline check.
        ASSERT_NE(c.page, english) << c.what;
        const std::string told = outlineDifference(english, c.page);
        // Only the telling part of the message is looked for, so the item's number may change when
        // the page grows.
        EXPECT_NE(told.find(c.told), std::string::npos) << c.what << ": " << told;
    }
}

TEST(TranslationInstructions, EveryTranslatedPageHasTheEnglishOutline) {
    const QString english = readSource(QStringLiteral("assets/instructions.html"));
    const QStringList pages = QDir(sourcePath(QStringLiteral("assets")))
                                  .entryList({QStringLiteral("instructions_*.html")}, QDir::Files);
    // Every language the program speaks has its page among them.
    for (const QString& language : catalogueLanguages())
        EXPECT_TRUE(pages.contains(QStringLiteral("instructions_%1.html").arg(language)))
            << str(language);
    // Goes over the pages found in the folder, not over the languages, so a page without a
    // catalogue is held to the outline as well.
    for (const QString& page : pages) {
        EXPECT_EQ(outlineDifference(english, readSource(QStringLiteral("assets/") + page)), "")
            << str(page);
    }
}

// ---- The whole program, by the locale ------------------------------------------------------

// Starts the program with `environment` until its title screen is up, and returns the title
// screen's "Play Game" caption as the recording has it.
QString playGameCaption(const std::map<QString, QString>& environment) {
    // Declared before the process, so it is destroyed after it: the program has ended before the
    // folder with its recording and scores is removed.
    QTemporaryDir home;
    const QString recording = home.filePath(QStringLiteral("run.jsonl"));
    QProcessEnvironment env = testing::gameEnvironment(home.path());
    // The locale of whoever runs the tests would otherwise mix with the case's own settings and
    // could decide the language.
    for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"})
        env.remove(QString::fromLatin1(name));
    for (const auto& [name, value] : environment)
        env.insert(name, value);
    QProcess game;
    game.setProcessEnvironment(env);
    game.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    // The score file is placed in the temporary folder like the recording, so each start finds no
    // scores of an earlier one and leaves none behind.
    game.start(QStringLiteral(QUORVANE_BINARY),
               {QStringLiteral("--record"), recording, QStringLiteral("--score-file"),
                home.filePath(QStringLiteral("scores.sco"))});
    // The text is returned in place of a caption, so the comparison in the test fails and says
    // why.
    if (!game.waitForStarted(10000))
        return QStringLiteral("(did not start)");
    QString caption;
    bool titleUp = false;
    const QDeadlineTimer deadline(60000); // a sanitizer build starts slowly
    // Ends when the title is up, when the time is over, or when the program has stopped by itself.
    // In the last two cases the caption found so far, perhaps none, is returned and the comparison
    // decides.
    while (!titleUp && !deadline.hasExpired() && game.state() == QProcess::Running) {
        // Serves as the pause between two looks at the recording, and returns at once if the
        // program ends.
        game.waitForFinished(50);
        QFile file(recording);
        if (!file.open(QIODevice::ReadOnly))
            continue;
        // The file is opened and read from its beginning on each pass while the program is still
        // writing it. A last line that is only half there is no valid JSON, gives an empty object
        // and is passed over; the next pass reads it whole.
        while (!file.atEnd()) {
            const QJsonObject line = QJsonDocument::fromJson(file.readLine()).object();
            if (line.value(u"ctl").toString() == u"PlayGame" &&
                line.value(u"prop").toString() == u"text")
                caption = line.value(u"value").toString();
            // Once seen, the title stays noted while the pass reads on to the end of the file, so
            // a caption recorded after it in the same pass is still taken.
            titleUp = titleUp || line.value(u"name").toString() == u"title";
        }
    }
    // The program is first asked to end, and killed only if it has not done so in 30 seconds.
    game.terminate();
    if (!game.waitForFinished(30000))
        game.kill();
    // The caption has line breaks around it, which are taken off for the comparison.
    return caption.trimmed();
}

TEST(TranslationWholeProgram, TheTitleScreenSpeaksTheLanguageOfTheLocale) {
    // The cases follow the usual order of the locale variables: LC_MESSAGES outranks LANG, so
    // Spanish wins over C, and LANGUAGE outranks both. From "ja:fr" Japanese is passed over and
    // French taken, while "en_GB:fr" stops at English although French follows and LANG asks for
    // it.
    const struct {
        std::map<QString, QString> environment;
        const char* caption;
    } cases[] = {
        {{{QStringLiteral("LANG"), QStringLiteral("de_DE.UTF-8")}}, "Spielen"},
        {{{QStringLiteral("LANG"), QStringLiteral("C.UTF-8")},
          {QStringLiteral("LC_MESSAGES"), QStringLiteral("es_ES.UTF-8")}},
         "Jugar"},
        {{{QStringLiteral("LANG"), QStringLiteral("de_DE.UTF-8")},
          {QStringLiteral("LANGUAGE"), QStringLiteral("ja:fr")}},
         "Jouer"},
        {{{QStringLiteral("LANG"), QStringLiteral("fr_FR.UTF-8")},
          {QStringLiteral("LANGUAGE"), QStringLiteral("en_GB:fr")}},
         "Play Game"},
        // A region's own catalogue, through the system's locale.
        {{{QStringLiteral("LANG"), QStringLiteral("pt_BR.UTF-8")}}, "Jogar"},
        {{{QStringLiteral("LANG"), QStringLiteral("C")}}, "Play Game"},
    };
    // Each case starts the real program in a process of its own, since the environment is handed
    // over at the start.
    for (const auto& c : cases)
        EXPECT_EQ(str(playGameCaption(c.environment)), c.caption);
}

} // namespace
} // namespace quorvane
