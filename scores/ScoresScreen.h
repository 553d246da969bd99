// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "match/MatchState.h"
#include "platform/Task.h"
#include "rules/ScoreTable.h"

#include <QString>
#include <QWidget>

#include <array>
#include <functional>

class QLabel;
class QLineEdit;

namespace quorvane {

class Clock;
class Controls;
class Flag;
class PictureButton;
class PictureStore;
class Questions;

// The high-score table (frmScores): the 16 best match totals with names and dates, and the
// matches won by each side. The table is held in table() while the screen is open (the labels
// only show it) and in the score file between openings; the screen counts a finished match
// when it opens with a result waiting, asks the player for a name when the player's total
// makes the table, and saves.
//
// The host places and shows the screen after construction (the file has been read by then),
// then awaits applyWaitingResult(), and unloads (deletes) the screen on returnClicked().
// The screen must outlive any applyWaitingResult() Task it handed out.
class ScoresScreen : public QWidget {
    Q_OBJECT
public:
    // Loads the screen: empty rows, the name entry hidden, the score file read, the wood faces
    // on the buttons. `today` gives the date written beside a new entry (the user's short date
    // format by default). `fileNote`, when given, says why the scores are not where the player
    // may look for them (a score file beside the program passed over).
    ScoresScreen(QWidget* parent, Controls& controls, const PictureStore& pictures, Clock& clock,
                 MatchTotals& totals, QString& playerName, Questions& questions,
                 QString scoreFilePath, std::function<QString()> today = {},
                 const QString& fileNote = {});
    ~ScoresScreen() override;

    // Applies the match result waiting in the totals, if any (with the name entry when the
    // player's total makes the table), saves the file, then gives Return the focus.
    // Destroying the Task during the name entry abandons the update: nothing is saved and the
    // screen asks to be unloaded (returnClicked, queued) so its next showing reads the file.
    Task<> applyWaitingResult();

    const ScoreTable& table() const { return table_; }

Q_SIGNALS:
    void returnClicked();

private:
    class PendingUpdate;

    void buildControls();
    void buildHeadings();
    void buildTable();
    void buildNameEntry();
    void buildButtons();
    void buildFileMessage();
    void describeControls();
    QLabel* addLabel(const QString& name, const QRect& geometry, const QFont& font,
                     Qt::Alignment alignment);

    Task<> updateScores();
    Task<> updateTwoPlayerScores();
    // `player`: whose total it is in a match of two players; empty against the computer.
    Task<QString> askForName(int total, const QString& player = {});
    void abandonUpdate();

    void clearScores();
    void okClicked();
    // Applies `change` to the file as it stands now and saves, then shows the result; when the
    // file cannot be read, the result shown is `change` applied to `fallback`.
    void save(const ScoreTable& fallback, const std::function<void(ScoreTable&)>& change);
    void showFileProblem(const QString& message);

    void showCounters();
    void showRow(int row);
    void showAllRows();
    void showNameEntry(bool shown);

    Controls& controls_;
    Clock& clock_;
    MatchTotals& totals_;
    QString& playerName_;
    Questions& questions_;
    QString scoreFilePath_;
    std::function<QString()> today_;

    ScoreTable table_;     // as shown
    ScoreTable fileTable_; // as last read or saved
    RowHighlight highlight_;
    bool clearedDuringUpdate_ = false;
    std::array<bool, kScoreRows> rowIsYellow_{};
    Flag* nameEntered_ = nullptr; // set while the name entry waits; OK sets it

    QLabel* meGamesWon_ = nullptr;
    QLabel* pcGamesWon_ = nullptr;
    std::array<QLabel*, kScoreRows> names_{};
    std::array<QLabel*, kScoreRows> dates_{};
    std::array<QLabel*, kScoreRows> scores_{};
    QLabel* nameLabel_ = nullptr;
    QLineEdit* nameBox_ = nullptr;
    PictureButton* okButton_ = nullptr;
    PictureButton* clearScores_ = nullptr;
    PictureButton* returnButton_ = nullptr;
    QLabel* fileMessage_ = nullptr;
};

} // namespace quorvane
