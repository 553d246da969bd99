<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>Match</name>
    <message>
        <source>A NINE</source>
        <comment>face</comment>
        <translation>EINE NEUN</translation>
    </message>
    <message>
        <source>A TEN</source>
        <comment>face</comment>
        <translation>EINE ZEHN</translation>
    </message>
    <message>
        <source>A JACK</source>
        <comment>face</comment>
        <translation>EINEN BUBEN</translation>
    </message>
    <message>
        <source>A QUEEN</source>
        <comment>face</comment>
        <translation>EINE DAME</translation>
    </message>
    <message>
        <source>A KING</source>
        <comment>face</comment>
        <translation>EINEN KÖNIG</translation>
    </message>
    <message>
        <source>AN ACE</source>
        <comment>face</comment>
        <translation>EIN ASS</translation>
    </message>
    <message>
        <source>FIVE OF A KIND</source>
        <comment>hand</comment>
        <translation>FÜNF GLEICHE</translation>
    </message>
    <message>
        <source>FOUR OF A KIND</source>
        <comment>hand</comment>
        <translation>VIER GLEICHE</translation>
    </message>
    <message>
        <source>A FULL HOUSE</source>
        <comment>hand</comment>
        <translation>EIN FULL HOUSE</translation>
    </message>
    <message>
        <source>A STRAIGHT</source>
        <comment>hand</comment>
        <translation>EINE STRASSE</translation>
    </message>
    <message>
        <source>THREE OF A KIND</source>
        <comment>hand</comment>
        <translation>DREI GLEICHE</translation>
    </message>
    <message>
        <source>TWO PAIRS</source>
        <comment>hand</comment>
        <translation>ZWEI PAARE</translation>
    </message>
    <message>
        <source>ONE PAIR</source>
        <comment>hand</comment>
        <translation>EIN PAAR</translation>
    </message>
    <message>
        <source>AN ACE</source>
        <comment>hand</comment>
        <translation>ASS HOCH</translation>
    </message>
    <message>
        <source>PC WINS THIS ROUND</source>
        <translation>DER PC GEWINNT DIE RUNDE</translation>
    </message>
    <message>
        <source>YOU WIN THIS ROUND</source>
        <translation>DU GEWINNST DIE RUNDE</translation>
    </message>
    <message>
        <source>DRAWN ROUND</source>
        <translation>UNENTSCHIEDEN</translation>
    </message>
    <message>
        <source>SCORE NO POINTS</source>
        <translation>KEINE PUNKTE</translation>
    </message>
    <message>
        <source>*****     YOU  WIN     *****</source>
        <translation>*****    GEWONNEN!    *****</translation>
    </message>
    <message>
        <source>*****     PC  WINS     *****</source>
        <translation>*****  DER PC GEWINNT  *****</translation>
    </message>
    <message>
        <source>*****    DRAWN GAME    *****</source>
        <translation>*****   UNENTSCHIEDEN   *****</translation>
    </message>
    <message>
        <source>ROUND %1</source>
        <translation>RUNDE %1</translation>
    </message>
    <message numerus="yes">
        <source>SCORE %1 POINTS</source>
        <translation>
            <numerusform>GEWINN:%1 PUNKT</numerusform>
            <numerusform>GEWINN:%1 PUNKTE</numerusform>
        </translation>
    </message>
    <message>
        <source>Drawn</source>
        <comment>the player&apos;s cell of a drawn round</comment>
        <translation>Runde</translation>
    </message>
    <message>
        <source>Round</source>
        <comment>the computer&apos;s cell of a drawn round</comment>
        <translation>remis</translation>
    </message>
    <message>
        <source>FIRST DICE ROLL</source>
        <translation>ERSTER WURF</translation>
    </message>
    <message>
        <source>SECOND DICE ROLL</source>
        <translation>ZWEITER WURF</translation>
    </message>
    <message>
        <source>YOU THREW %1</source>
        <translation>DU HAST %1</translation>
    </message>
    <message>
        <source>PC THREW %1</source>
        <translation>DER PC HAT %1</translation>
    </message>
    <message>
        <source>LET&apos;S SEE WHO GOES FIRST</source>
        <translation>MAL SEHEN, WER ANFÄNGT</translation>
    </message>
    <message>
        <source>YOU ROLLED %1</source>
        <translation>DU WÜRFELST %1</translation>
    </message>
    <message>
        <source>PC&apos;S TURN</source>
        <translation>DER PC IST DRAN</translation>
    </message>
    <message>
        <source>PC ROLLED %1</source>
        <translation>DER PC WÜRFELT %1</translation>
    </message>
    <message>
        <source>PC WILL GO FIRST</source>
        <translation>DER PC FÄNGT AN</translation>
    </message>
    <message>
        <source>YOU MAY GO FIRST</source>
        <translation>DU DARFST ANFANGEN</translation>
    </message>
    <message>
        <source>THE SAME - LET&apos;S TRY AGAIN</source>
        <translation>GLEICH - NOCH EINMAL</translation>
    </message>
    <message>
        <source>*****    YOUR  TURN    *****</source>
        <translation>*****    DU  BIST  DRAN    *****</translation>
    </message>
    <message>
        <source>*****    PC&apos;s  TURN    *****</source>
        <translation>*****  DER PC IST DRAN  *****</translation>
    </message>
    <message>
        <source>HOLDING NONE</source>
        <translation>HÄLT KEINEN WÜRFEL</translation>
    </message>
    <message>
        <source>NINE</source>
        <comment>face name</comment>
        <translation>NEUN</translation>
    </message>
    <message>
        <source>TEN</source>
        <comment>face name</comment>
        <translation>ZEHN</translation>
    </message>
    <message>
        <source>JACK</source>
        <comment>face name</comment>
        <translation>BUBE</translation>
    </message>
    <message>
        <source>QUEEN</source>
        <comment>face name</comment>
        <translation>DAME</translation>
    </message>
    <message>
        <source>KING</source>
        <comment>face name</comment>
        <translation>KÖNIG</translation>
    </message>
    <message>
        <source>ACE</source>
        <comment>face name</comment>
        <translation>ASS</translation>
    </message>
    <message>
        <source>*****    %1&apos;s  TURN    *****</source>
        <comment>a player&apos;s turn; %1 the name</comment>
        <translation>*****    %1 IST DRAN    *****</translation>
    </message>
    <message>
        <source>%1 ROLLED %2</source>
        <comment>%1 a player&apos;s name, %2 a face</comment>
        <translation>%1 HAT %2</translation>
    </message>
    <message>
        <source>%1&apos;S TURN</source>
        <comment>a player&apos;s throw in the throw-off; %1 the name</comment>
        <translation>%1 IST DRAN</translation>
    </message>
    <message>
        <source>%1 WILL GO FIRST</source>
        <comment>%1 a player&apos;s name</comment>
        <translation>%1 FÄNGT AN</translation>
    </message>
    <message>
        <source>%1 THREW %2</source>
        <comment>%1 a player&apos;s name, %2 a hand</comment>
        <translation>%1 HAT %2</translation>
    </message>
    <message>
        <source>%1 WINS THIS ROUND</source>
        <comment>%1 a player&apos;s name</comment>
        <translation>RUNDE AN %1</translation>
    </message>
    <message>
        <source>*****    %1  WINS    *****</source>
        <comment>%1 the name of the match&apos;s winner</comment>
        <translation>*****   %1  GEWINNT   *****</translation>
    </message>
</context>
<context>
    <name>QPlatformTheme</name>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Ja</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Nein</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>TableAccessibility</name>
    <message>
        <source>Die %1: %2</source>
        <translation>Würfel %1: %2</translation>
    </message>
    <message>
        <source>rolling</source>
        <translation>rollt</translation>
    </message>
    <message>
        <source>, held</source>
        <translation>, gehalten</translation>
    </message>
    <message>
        <source>you</source>
        <translation>du</translation>
    </message>
    <message>
        <source>PC</source>
        <translation>PC</translation>
    </message>
    <message>
        <source>Total, %1: %2</source>
        <translation>Stand, %1: %2</translation>
    </message>
    <message>
        <source>blank</source>
        <translation>leer</translation>
    </message>
    <message>
        <source>drawn</source>
        <translation>unentschieden</translation>
    </message>
    <message>
        <source>Round %1, %2: %3</source>
        <translation>Runde %1, %2: %3</translation>
    </message>
    <message>
        <source>Round %1</source>
        <translation>Runde %1</translation>
    </message>
    <message>
        <source>Dice table</source>
        <translation>Würfeltisch</translation>
    </message>
    <message>
        <source>Space or Enter throws the dice, 1 to 5 hold and release a die, N or Enter go on to the next round or a new game</source>
        <translation>Leertaste oder Eingabe wirft die Würfel, 1 bis 5 halten einen Würfel oder geben ihn frei, N oder Eingabe führt zur nächsten Runde oder zu einem neuen Spiel</translation>
    </message>
    <message>
        <source>Click or press %1 to hold or release it before the second throw</source>
        <translation>Klick oder drück %1, um ihn vor dem zweiten Wurf zu halten oder freizugeben</translation>
    </message>
    <message>
        <source>Click or press Space or Enter to throw when a throw is awaited</source>
        <translation>Klick oder drück Leertaste oder Eingabe, um zu werfen, wenn ein Wurf ansteht</translation>
    </message>
    <message>
        <source>Message line %1</source>
        <translation>Meldungszeile %1</translation>
    </message>
    <message>
        <source>Result line %1</source>
        <translation>Ergebniszeile %1</translation>
    </message>
    <message>
        <source>Click or press N or Enter to start a match</source>
        <translation>Klick oder drück N oder Eingabe, um ein Spiel zu beginnen</translation>
    </message>
    <message>
        <source>Click or press N or Enter to play the next round</source>
        <translation>Klick oder drück N oder Eingabe, um die nächste Runde zu spielen</translation>
    </message>
    <message>
        <source>Die %1 of the hand on result line %2</source>
        <translation>Würfel %1 des Blatts in Ergebniszeile %2</translation>
    </message>
    <message>
        <source>Dice cup: click to throw</source>
        <translation>Würfelbecher: zum Werfen klicken</translation>
    </message>
    <message>
        <source>Dice cup</source>
        <translation>Würfelbecher</translation>
    </message>
    <message>
        <source>You threw</source>
        <translation>Du hast</translation>
    </message>
    <message>
        <source>PC threw</source>
        <translation>Der PC hat</translation>
    </message>
    <message>
        <source>five of a kind</source>
        <translation>fünf Gleiche</translation>
    </message>
    <message>
        <source>four of a kind</source>
        <translation>vier Gleiche</translation>
    </message>
    <message>
        <source>a full house</source>
        <translation>ein Full House</translation>
    </message>
    <message>
        <source>a straight</source>
        <translation>eine Straße</translation>
    </message>
    <message>
        <source>three of a kind</source>
        <translation>drei Gleiche</translation>
    </message>
    <message>
        <source>two pairs</source>
        <translation>zwei Paare</translation>
    </message>
    <message>
        <source>one pair</source>
        <translation>ein Paar</translation>
    </message>
    <message>
        <source>ace high</source>
        <translation>Ass hoch</translation>
    </message>
    <message>
        <source>Die %1, %2, %3</source>
        <translation>Würfel %1, %2, %3</translation>
    </message>
    <message>
        <source>held</source>
        <translation>gehalten</translation>
    </message>
    <message>
        <source>released</source>
        <translation>freigegeben</translation>
    </message>
    <message>
        <source>Totals: you %1, PC %2</source>
        <translation>Stand: du %1, PC %2</translation>
    </message>
    <message>
        <source>%1 threw %2: %3</source>
        <comment>%1 a player&apos;s name, %2 the faces, %3 the hand</comment>
        <translation>%1 hat %2: %3</translation>
    </message>
    <message>
        <source>Totals: %1 %2, %3 %4</source>
        <comment>two players&apos; names and totals</comment>
        <translation>Stand: %1 %2, %3 %4</translation>
    </message>
</context>
<context>
    <name>quorvane::AboutBox</name>
    <message>
        <source>Version %1.%2.%3</source>
        <translation>Version %1.%2.%3</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>from %1</source>
        <translation>von %1</translation>
    </message>
</context>
<context>
    <name>quorvane::App</name>
    <message>
        <source>Are you sure you want to start a new game ?</source>
        <translation>Willst du wirklich ein neues Spiel beginnen?</translation>
    </message>
    <message>
        <source>Are you sure you want to leave %1  ?</source>
        <translation>Willst du %1 wirklich beenden?</translation>
    </message>
</context>
<context>
    <name>quorvane::DiceTable</name>
    <message>
        <source>HELD</source>
        <translation>HALTEN</translation>
    </message>
    <message>
        <source>Click on Dice to Hold and Cancel Hold.   When Finished -</source>
        <translation>Würfel anklicken zum Halten und Freigeben.   Danach -</translation>
    </message>
    <message>
        <source>Click on Dice Cup to Roll Dice</source>
        <translation>Becher anklicken zum Würfeln</translation>
    </message>
    <message>
        <source>Round</source>
        <translation>Runde</translation>
    </message>
    <message>
        <source>YOU</source>
        <translation>DU</translation>
    </message>
    <message>
        <source>PC</source>
        <translation>PC</translation>
    </message>
    <message>
        <source>TOTAL</source>
        <translation>STAND</translation>
    </message>
    <message>
        <source>Click for New Game</source>
        <translation>Neues Spiel</translation>
    </message>
    <message>
        <source>Click for Next Round</source>
        <translation>Nächste Runde</translation>
    </message>
</context>
<context>
    <name>quorvane::HelpScreen</name>
    <message>
        <source>Return</source>
        <translation>Zurück</translation>
    </message>
</context>
<context>
    <name>quorvane::HintView</name>
    <message>
        <source>NONE</source>
        <translation>KEINE</translation>
    </message>
    <message>
        <source>ALL</source>
        <translation>ALLE</translation>
    </message>
    <message>
        <source>HINT: HOLD %1 - WIN %2%</source>
        <translation>TIPP: HALTE %1 - SIEG %2%</translation>
    </message>
    <message>
        <source>throw all five again</source>
        <translation>alle fünf neu werfen</translation>
    </message>
    <message>
        <source>hold all five</source>
        <translation>alle fünf halten</translation>
    </message>
    <message>
        <source>hold die %1</source>
        <translation>Würfel %1 halten</translation>
    </message>
    <message>
        <source>hold dice %1 and %2</source>
        <translation>Würfel %1 und %2 halten</translation>
    </message>
    <message>
        <source>Hint: %1. Chance of winning the round: %2 percent.</source>
        <translation>Tipp: %1. Chance, die Runde zu gewinnen: %2 Prozent.</translation>
    </message>
    <message>
        <source>Hint: hold die %1</source>
        <translation>Tipp: Würfel %1 halten</translation>
    </message>
    <message>
        <source>The chance counts on %1 replying as the computer would.</source>
        <translation>Die Gewinnchance setzt voraus, dass %1 wie der Computer antwortet.</translation>
    </message>
    <message>
        <source>YOU LEAD BY %1</source>
        <translation>DU FÜHRST MIT %1</translation>
    </message>
    <message>
        <source>YOU TRAIL BY %1</source>
        <translation>DU LIEGST %1 ZURÜCK</translation>
    </message>
    <message>
        <source>MATCH %1%</source>
        <translation>SPIEL %1%</translation>
    </message>
    <message>
        <source>SAFE: %1</source>
        <translation>SICHER: %1</translation>
    </message>
    <message>
        <source>GAMBLE: %1</source>
        <translation>RISIKO: %1</translation>
    </message>
    <message>
        <source>Chance of winning the match: %1 percent.</source>
        <translation>Chance, das Spiel zu gewinnen: %1 Prozent.</translation>
    </message>
    <message numerus="yes">
        <source>you lead by %n points</source>
        <translation>
            <numerusform>du führst mit %n Punkt</numerusform>
            <numerusform>du führst mit %n Punkten</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>you trail by %n points</source>
        <translation>
            <numerusform>du liegst %n Punkt zurück</numerusform>
            <numerusform>du liegst %n Punkte zurück</numerusform>
        </translation>
    </message>
    <message>
        <source>Playing safe: %1.</source>
        <translation>Auf Nummer sicher: %1.</translation>
    </message>
    <message>
        <source>Taking a gamble: %1.</source>
        <translation>Ein Wagnis: %1.</translation>
    </message>
    <message>
        <source>FOR THE MATCH</source>
        <translation>FÜRS SPIEL</translation>
    </message>
    <message>
        <source>it is best for the match</source>
        <translation>das ist das Beste fürs Spiel</translation>
    </message>
</context>
<context>
    <name>quorvane::HoldReview</name>
    <message>
        <source>throwing all five again</source>
        <translation>alle fünf neu werfen</translation>
    </message>
    <message>
        <source>holding all five</source>
        <translation>alle fünf halten</translation>
    </message>
    <message>
        <source>holding die %1</source>
        <translation>Würfel %1 halten</translation>
    </message>
    <message>
        <source>holding dice %1 and %2</source>
        <translation>Würfel %1 und %2 halten</translation>
    </message>
    <message>
        <source>BEST: HOLD %1, MATCH %2% NOT %3%</source>
        <translation>BESSER: HALTE %1, SPIEL %2% STATT %3%</translation>
    </message>
    <message>
        <source>Review: %1 was best, with a %2 percent chance of winning the match instead of %3.</source>
        <translation>Rückblick: %1 wäre am besten gewesen, mit %2 Prozent Chance auf den Sieg im Spiel statt %3.</translation>
    </message>
    <message>
        <source>BEST HOLDS: %1 OF %2 - GAVE AWAY %3%</source>
        <translation>BESTE WAHL: %1 VON %2 - VERSCHENKT %3%</translation>
    </message>
    <message numerus="yes">
        <source>your %n holds</source>
        <comment>the holds of the match; the review&apos;s count</comment>
        <translation>
            <numerusform>%n Entscheidung</numerusform>
            <numerusform>%n Entscheidungen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>together they gave away %1 percent of the chance of winning</source>
        <comment>counted by the holds of the match; %1 a percentage</comment>
        <translation>
            <numerusform>sie hat %1 Prozent der Siegchance verschenkt</numerusform>
            <numerusform>zusammen haben sie %1 Prozent der Siegchance verschenkt</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Review of the match: %n of %1 were as good as the best; %2.</source>
        <comment>%n the holds as good as the best, %1 &quot;your 5 holds&quot;, %2 what they cost</comment>
        <translation>
            <numerusform>Rückblick auf das Spiel: %n von %1 war so gut wie die beste; %2.</numerusform>
            <numerusform>Rückblick auf das Spiel: %n von %1 waren so gut wie die beste; %2.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>quorvane::Links</name>
    <message>
        <source>Could not open a new mail message to %1.
Please write to us from your own mail program.</source>
        <translation>Eine neue Mail an %1 ließ sich nicht öffnen.
Bitte schreib uns aus deinem eigenen Mailprogramm.</translation>
    </message>
    <message>
        <source>Could not open %1 in your web browser.</source>
        <translation>%1 ließ sich nicht im Webbrowser öffnen.</translation>
    </message>
</context>
<context>
    <name>quorvane::MainWindow</name>
    <message>
        <source>Game</source>
        <translation>Spiel</translation>
    </message>
    <message>
        <source>New Game</source>
        <translation>Neues Spiel</translation>
    </message>
    <message>
        <source>High Scores</source>
        <translation>Bestenliste</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Optionen</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Instructions</source>
        <translation>Anleitung</translation>
    </message>
    <message>
        <source>Support</source>
        <translation>Support</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Über Quorvane</translation>
    </message>
    <message>
        <source>Hint</source>
        <translation>Tipp</translation>
    </message>
    <message>
        <source>Players...</source>
        <translation>Spieler...</translation>
    </message>
    <message>
        <source>Review My Holds</source>
        <translation>Gehaltene Würfel prüfen</translation>
    </message>
</context>
<context>
    <name>quorvane::OptionsScreen</name>
    <message>
        <source>Options</source>
        <translation>Optionen</translation>
    </message>
    <message>
        <source>Sounds Off</source>
        <translation>Ton aus</translation>
    </message>
    <message>
        <source>Sounds On</source>
        <translation>Ton an</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>quorvane::PaceOptions</name>
    <message>
        <source>Brisk</source>
        <translation>Zügig</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>Schnell</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Brisk pace, twice as fast</source>
        <translation>Zügiges Tempo, doppelt so schnell</translation>
    </message>
    <message>
        <source>Fast pace, four times as fast</source>
        <translation>Schnelles Tempo, viermal so schnell</translation>
    </message>
    <message>
        <source>Normal pace</source>
        <translation>Normales Tempo</translation>
    </message>
    <message>
        <source>Pace</source>
        <translation>Tempo</translation>
    </message>
    <message>
        <source>How fast the dice roll and the game moves on; kept for the next start</source>
        <translation>Wie schnell die Würfel rollen und das Spiel weitergeht; bleibt für den nächsten Start</translation>
    </message>
</context>
<context>
    <name>quorvane::PlayersBox</name>
    <message>
        <source>Against the computer</source>
        <translation>Gegen den Computer</translation>
    </message>
    <message>
        <source>Two players</source>
        <translation>Zwei Spieler</translation>
    </message>
    <message>
        <source>First player:</source>
        <translation>Erster Spieler:</translation>
    </message>
    <message>
        <source>Second player:</source>
        <translation>Zweiter Spieler:</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Spielen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Who plays the new game?</source>
        <translation>Wer spielt das neue Spiel?</translation>
    </message>
</context>
<context>
    <name>quorvane::ScoresScreen</name>
    <message>
        <source>Row %1: empty</source>
        <translation>Zeile %1: leer</translation>
    </message>
    <message>
        <source>Row %1: %2, %3, %4</source>
        <translation>Zeile %1: %2, %3, %4</translation>
    </message>
    <message>
        <source>Games Won :</source>
        <translation>Gewonnen:</translation>
    </message>
    <message>
        <source>Players :</source>
        <translation>Spieler:</translation>
    </message>
    <message>
        <source>PC :</source>
        <translation>PC:</translation>
    </message>
    <message>
        <source>High Scores :</source>
        <translation>Bestenliste:</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Punkte</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Clear Scores</source>
        <translation>Liste löschen</translation>
    </message>
    <message>
        <source>Return</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>High scores</source>
        <translation>Bestenliste</translation>
    </message>
    <message>
        <source>Your name</source>
        <translation>Dein Name</translation>
    </message>
    <message>
        <source>Enters your name in the high scores</source>
        <translation>Trägt deinen Namen in die Bestenliste ein</translation>
    </message>
    <message>
        <source>Empties the high-score table, once you have said yes</source>
        <translation>Leert die Bestenliste, sobald du zugestimmt hast</translation>
    </message>
    <message>
        <source>Leaves the high scores</source>
        <translation>Verlässt die Bestenliste</translation>
    </message>
    <message numerus="yes">
        <source>You have a New High Score of %1. Type your name then click OK.</source>
        <translation>
            <numerusform>%1 Punkt reicht für die Bestenliste! Trag dich ein, dann OK.</numerusform>
            <numerusform>%1 Punkte reichen für die Bestenliste! Trag dich ein, dann OK.</numerusform>
        </translation>
    </message>
    <message>
        <source>Are you sure you want to clear all the scores ?</source>
        <translation>Willst du wirklich die ganze Bestenliste löschen?</translation>
    </message>
    <message>
        <source>Games won by you: %1</source>
        <translation>Von dir gewonnene Spiele: %1</translation>
    </message>
    <message>
        <source>Games won by the PC: %1</source>
        <translation>Vom PC gewonnene Spiele: %1</translation>
    </message>
    <message>
        <source>The scores could not be read: %1. New scores will not be saved.</source>
        <translation>Die Bestenliste konnte nicht gelesen werden: %1. Neue Ergebnisse werden nicht gespeichert.</translation>
    </message>
    <message>
        <source>The scores could not be saved: %1.</source>
        <translation>Die Bestenliste konnte nicht gespeichert werden: %1.</translation>
    </message>
    <message numerus="yes">
        <source>%1 has a New High Score of %2. Type a name then click OK.</source>
        <translation>
            <numerusform>%2 Punkt für %1: ab in die Bestenliste! Namen eingeben, dann OK.</numerusform>
            <numerusform>%2 Punkte für %1: ab in die Bestenliste! Namen eingeben, dann OK.</numerusform>
        </translation>
    </message>
    <message>
        <source>Note: %1.</source>
        <translation>Achtung: %1.</translation>
    </message>
</context>
<context>
    <name>quorvane::ScreenHost</name>
    <message>
        <source>Dice table</source>
        <translation>Würfeltisch</translation>
    </message>
    <message>
        <source>High scores</source>
        <translation>Bestenliste</translation>
    </message>
    <message>
        <source>Instructions</source>
        <translation>Anleitung</translation>
    </message>
    <message>
        <source>About Quorvane</source>
        <translation>Über Quorvane</translation>
    </message>
    <message>
        <source>Support</source>
        <translation>Support</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Optionen</translation>
    </message>
</context>
<context>
    <name>quorvane::TitleScreen</name>
    <message>
        <source>presents</source>
        <translation>stellt vor</translation>
    </message>
    <message>
        <source>Instructions</source>
        <translation>Anleitung</translation>
    </message>
    <message>
        <source>Play Game</source>
        <translation>Spielen</translation>
    </message>
    <message>
        <source>Scores</source>
        <translation>Bestenliste</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Beenden</translation>
    </message>
</context>
<context>
    <name>quorvane::SupportScreen</name>
    <message>
        <source>Support</source>
        <translation>Support</translation>
    </message>
    <message>
        <source>For All Support Questions</source>
        <translation>Bei allen Fragen zum Spiel</translation>
    </message>
    <message>
        <source>Email Us at</source>
        <translation>Schreib uns an</translation>
    </message>
    <message>
        <source>Or Visit Our Web Site at</source>
        <translation>Oder besuch unsere Website</translation>
    </message>
    <message>
        <source>Return</source>
        <translation>Zurück</translation>
    </message>
</context>
<context>
    <name>ScoreFile</name>
    <message>
        <source>the folder %1 belongs to someone else</source>
        <translation>der Ordner %1 gehört jemand anderem</translation>
    </message>
    <message>
        <source>the folder %1 can be changed by other users</source>
        <translation>der Ordner %1 kann von anderen Benutzern geändert werden</translation>
    </message>
    <message>
        <source>the link %1 belongs to someone else</source>
        <translation>die Verknüpfung %1 gehört jemand anderem</translation>
    </message>
    <message>
        <source>it belongs to someone else</source>
        <translation>die Datei gehört jemand anderem</translation>
    </message>
    <message>
        <source>someone else changed the folder while the scores were being saved</source>
        <translation>jemand anderes hat den Ordner geändert, während die Bestenliste gespeichert wurde</translation>
    </message>
    <message>
        <source>the lock file %1 cannot be used: %2; remove it, then save again</source>
        <translation>die Sperrdatei %1 ist nicht verwendbar: %2; entferne sie und speichere erneut</translation>
    </message>
    <message>
        <source>the lock file %1 belongs to another user; ask them or the administrator to remove it</source>
        <translation>die Sperrdatei %1 gehört einem anderen Benutzer; bitte ihn oder die Administration, sie zu entfernen</translation>
    </message>
    <message>
        <source>the folder %1 belongs to someone else (%2); the game keeps its files only in folders of your own</source>
        <translation>der Ordner %1 gehört jemand anderem (%2); das Programm legt seine Dateien nur in deinen eigenen Ordnern ab</translation>
    </message>
    <message>
        <source>the folder %1 can be changed by other users (everyone); the game keeps its files only in folders of your own</source>
        <translation>der Ordner %1 kann von anderen Benutzern geändert werden (von allen); das Programm legt seine Dateien nur in deinen eigenen Ordnern ab</translation>
    </message>
    <message>
        <source>the folder %1 can be changed by other users (everyone); make it yours alone with: chmod o-w %1</source>
        <translation>der Ordner %1 kann von anderen Benutzern geändert werden (von allen); mach ihn allein zu deinem mit: chmod o-w %1</translation>
    </message>
    <message>
        <source>the folder %1 can be changed by other users (the group %2); the game keeps its files only in folders of your own</source>
        <translation>der Ordner %1 kann von anderen Benutzern geändert werden (der Gruppe %2); das Programm legt seine Dateien nur in deinen eigenen Ordnern ab</translation>
    </message>
    <message>
        <source>the folder %1 can be changed by other users (the group %2), and a file of the game&apos;s belongs to one user; make the folder yours alone with: chmod g-w %1</source>
        <translation>der Ordner %1 kann von anderen Benutzern geändert werden (der Gruppe %2), und eine Datei des Programms gehört einem einzigen Benutzer; mach den Ordner allein zu deinem mit: chmod g-w %1</translation>
    </message>
    <message>
        <source>the link %1 belongs to someone else (%2); the game follows only links of your own</source>
        <translation>die Verknüpfung %1 gehört jemand anderem (%2); das Programm folgt nur deinen eigenen Verknüpfungen</translation>
    </message>
    <message>
        <source>your link leads to %1, which belongs to someone else (%2); each user keeps files of their own</source>
        <translation>deine Verknüpfung führt zu %1, das jemand anderem gehört (%2); jeder Benutzer hat seine eigenen Dateien</translation>
    </message>
    <message>
        <source>the file %1 belongs to someone else (%2); each user keeps files of their own</source>
        <translation>die Datei %1 gehört jemand anderem (%2); jeder Benutzer hat seine eigenen Dateien</translation>
    </message>
    <message>
        <source>the file %1 cannot be read (%2)</source>
        <translation>die Datei %1 kann nicht gelesen werden (%2)</translation>
    </message>
    <message>
        <source>the lock file %1 belongs to another user (%2); ask them or the administrator to remove it, or keep your files in a folder of your own</source>
        <translation>die Sperrdatei %1 gehört einem anderen Benutzer (%2); bitte ihn oder die Administration, sie zu entfernen, oder leg deine Dateien in einen eigenen Ordner</translation>
    </message>
    <message>
        <source>the scores beside the program, %1, are not used: %2; the scores are kept in %3</source>
        <translation>die Bestenliste neben dem Programm, %1, wird nicht verwendet: %2; die Bestenliste wird in %3 gespeichert</translation>
    </message>
</context>
</TS>
