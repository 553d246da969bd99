<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>Match</name>
    <message>
        <source>A NINE</source>
        <comment>face</comment>
        <translation>UN NEUF</translation>
    </message>
    <message>
        <source>A TEN</source>
        <comment>face</comment>
        <translation>UN DIX</translation>
    </message>
    <message>
        <source>A JACK</source>
        <comment>face</comment>
        <translation>UN VALET</translation>
    </message>
    <message>
        <source>A QUEEN</source>
        <comment>face</comment>
        <translation>UNE DAME</translation>
    </message>
    <message>
        <source>A KING</source>
        <comment>face</comment>
        <translation>UN ROI</translation>
    </message>
    <message>
        <source>AN ACE</source>
        <comment>face</comment>
        <translation>UN AS</translation>
    </message>
    <message>
        <source>FIVE OF A KIND</source>
        <comment>hand</comment>
        <translation>UN POKER</translation>
    </message>
    <message>
        <source>FOUR OF A KIND</source>
        <comment>hand</comment>
        <translation>UN CARRÉ</translation>
    </message>
    <message>
        <source>A FULL HOUSE</source>
        <comment>hand</comment>
        <translation>UN FULL</translation>
    </message>
    <message>
        <source>A STRAIGHT</source>
        <comment>hand</comment>
        <translation>UNE SUITE</translation>
    </message>
    <message>
        <source>THREE OF A KIND</source>
        <comment>hand</comment>
        <translation>UN BRELAN</translation>
    </message>
    <message>
        <source>TWO PAIRS</source>
        <comment>hand</comment>
        <translation>DEUX PAIRES</translation>
    </message>
    <message>
        <source>ONE PAIR</source>
        <comment>hand</comment>
        <translation>UNE PAIRE</translation>
    </message>
    <message>
        <source>AN ACE</source>
        <comment>hand</comment>
        <translation>HAUTEUR AS</translation>
    </message>
    <message>
        <source>PC WINS THIS ROUND</source>
        <translation>LE PC GAGNE LA MANCHE</translation>
    </message>
    <message>
        <source>YOU WIN THIS ROUND</source>
        <translation>VOUS GAGNEZ LA MANCHE</translation>
    </message>
    <message>
        <source>DRAWN ROUND</source>
        <translation>MANCHE NULLE</translation>
    </message>
    <message>
        <source>SCORE NO POINTS</source>
        <translation>AUCUN POINT</translation>
    </message>
    <message>
        <source>*****     YOU  WIN     *****</source>
        <translation>***** VOUS AVEZ GAGNÉ *****</translation>
    </message>
    <message>
        <source>*****     PC  WINS     *****</source>
        <translation>***** LE PC A GAGNÉ *****</translation>
    </message>
    <message>
        <source>*****    DRAWN GAME    *****</source>
        <translation>*****    PARTIE NULLE    *****</translation>
    </message>
    <message>
        <source>ROUND %1</source>
        <translation>MANCHE %1</translation>
    </message>
    <message numerus="yes">
        <source>SCORE %1 POINTS</source>
        <translation>
            <numerusform>GAIN&#x202f;:%1 POINT</numerusform>
            <numerusform>GAIN&#x202f;:%1 POINTS</numerusform>
        </translation>
    </message>
    <message>
        <source>Drawn</source>
        <comment>the player&apos;s cell of a drawn round</comment>
        <translation>Nulle</translation>
    </message>
    <message>
        <source>Round</source>
        <comment>the computer&apos;s cell of a drawn round</comment>
        <translation>Nulle</translation>
    </message>
    <message>
        <source>FIRST DICE ROLL</source>
        <translation>PREMIER LANCER</translation>
    </message>
    <message>
        <source>SECOND DICE ROLL</source>
        <translation>SECOND LANCER</translation>
    </message>
    <message>
        <source>YOU THREW %1</source>
        <translation>VOUS AVEZ %1</translation>
    </message>
    <message>
        <source>PC THREW %1</source>
        <translation>LE PC A %1</translation>
    </message>
    <message>
        <source>LET&apos;S SEE WHO GOES FIRST</source>
        <translation>VOYONS QUI COMMENCE</translation>
    </message>
    <message>
        <source>YOU ROLLED %1</source>
        <translation>VOUS FAITES %1</translation>
    </message>
    <message>
        <source>PC&apos;S TURN</source>
        <translation>AU TOUR DU PC</translation>
    </message>
    <message>
        <source>PC ROLLED %1</source>
        <translation>LE PC FAIT %1</translation>
    </message>
    <message>
        <source>PC WILL GO FIRST</source>
        <translation>LE PC COMMENCE</translation>
    </message>
    <message>
        <source>YOU MAY GO FIRST</source>
        <translation>VOUS COMMENCEZ</translation>
    </message>
    <message>
        <source>THE SAME - LET&apos;S TRY AGAIN</source>
        <translation>ÉGALITÉ - ON REJOUE</translation>
    </message>
    <message>
        <source>*****    YOUR  TURN    *****</source>
        <translation>*****    À  VOUS    *****</translation>
    </message>
    <message>
        <source>*****    PC&apos;s  TURN    *****</source>
        <translation>*****    AU  PC    *****</translation>
    </message>
    <message>
        <source>HOLDING NONE</source>
        <translation>NE GARDE AUCUN DÉ</translation>
    </message>
    <message>
        <source>NINE</source>
        <comment>face name</comment>
        <translation>NEUF</translation>
    </message>
    <message>
        <source>TEN</source>
        <comment>face name</comment>
        <translation>DIX</translation>
    </message>
    <message>
        <source>JACK</source>
        <comment>face name</comment>
        <translation>VALET</translation>
    </message>
    <message>
        <source>QUEEN</source>
        <comment>face name</comment>
        <translation>DAME</translation>
    </message>
    <message>
        <source>KING</source>
        <comment>face name</comment>
        <translation>ROI</translation>
    </message>
    <message>
        <source>ACE</source>
        <comment>face name</comment>
        <translation>AS</translation>
    </message>
    <message>
        <source>*****    %1&apos;s  TURN    *****</source>
        <comment>a player&apos;s turn; %1 the name</comment>
        <translation>*****    À %1 DE JOUER    *****</translation>
    </message>
    <message>
        <source>%1 ROLLED %2</source>
        <comment>%1 a player&apos;s name, %2 a face</comment>
        <translation>%1 FAIT %2</translation>
    </message>
    <message>
        <source>%1&apos;S TURN</source>
        <comment>a player&apos;s throw in the throw-off; %1 the name</comment>
        <translation>À %1 DE JOUER</translation>
    </message>
    <message>
        <source>%1 WILL GO FIRST</source>
        <comment>%1 a player&apos;s name</comment>
        <translation>%1 COMMENCE</translation>
    </message>
    <message>
        <source>%1 THREW %2</source>
        <comment>%1 a player&apos;s name, %2 a hand</comment>
        <translation>%1 A %2</translation>
    </message>
    <message>
        <source>%1 WINS THIS ROUND</source>
        <comment>%1 a player&apos;s name</comment>
        <translation>MANCHE POUR %1</translation>
    </message>
    <message>
        <source>*****    %1  WINS    *****</source>
        <comment>%1 the name of the match&apos;s winner</comment>
        <translation>*****    %1  GAGNE    *****</translation>
    </message>
</context>
<context>
    <name>QPlatformTheme</name>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Oui</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Non</translation>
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
        <translation>Dé %1&#x202f;: %2</translation>
    </message>
    <message>
        <source>rolling</source>
        <translation>roule</translation>
    </message>
    <message>
        <source>, held</source>
        <translation>, gardé</translation>
    </message>
    <message>
        <source>you</source>
        <translation>vous</translation>
    </message>
    <message>
        <source>PC</source>
        <translation>PC</translation>
    </message>
    <message>
        <source>Total, %1: %2</source>
        <translation>Total, %1&#x202f;: %2</translation>
    </message>
    <message>
        <source>blank</source>
        <translation>vide</translation>
    </message>
    <message>
        <source>drawn</source>
        <translation>nulle</translation>
    </message>
    <message>
        <source>Round %1, %2: %3</source>
        <translation>Manche %1, %2&#x202f;: %3</translation>
    </message>
    <message>
        <source>Round %1</source>
        <translation>Manche %1</translation>
    </message>
    <message>
        <source>Dice table</source>
        <translation>Table de jeu</translation>
    </message>
    <message>
        <source>Space or Enter throws the dice, 1 to 5 hold and release a die, N or Enter go on to the next round or a new game</source>
        <translation>Espace ou Entrée lance les dés, 1 à 5 gardent ou libèrent un dé, N ou Entrée passe à la manche suivante ou à une nouvelle partie</translation>
    </message>
    <message>
        <source>Click or press %1 to hold or release it before the second throw</source>
        <translation>Cliquez ou appuyez sur %1 pour le garder ou le libérer avant le second lancer</translation>
    </message>
    <message>
        <source>Click or press Space or Enter to throw when a throw is awaited</source>
        <translation>Cliquez ou appuyez sur Espace ou Entrée pour lancer quand un lancer est attendu</translation>
    </message>
    <message>
        <source>Message line %1</source>
        <translation>Ligne de message %1</translation>
    </message>
    <message>
        <source>Result line %1</source>
        <translation>Ligne de résultat %1</translation>
    </message>
    <message>
        <source>Click or press N or Enter to start a match</source>
        <translation>Cliquez ou appuyez sur N ou Entrée pour commencer une partie</translation>
    </message>
    <message>
        <source>Click or press N or Enter to play the next round</source>
        <translation>Cliquez ou appuyez sur N ou Entrée pour jouer la manche suivante</translation>
    </message>
    <message>
        <source>Die %1 of the hand on result line %2</source>
        <translation>Dé %1 de la combinaison de la ligne de résultat %2</translation>
    </message>
    <message>
        <source>Dice cup: click to throw</source>
        <translation>Gobelet&#x202f;: cliquez pour lancer</translation>
    </message>
    <message>
        <source>Dice cup</source>
        <translation>Gobelet</translation>
    </message>
    <message>
        <source>You threw</source>
        <translation>Vous avez</translation>
    </message>
    <message>
        <source>PC threw</source>
        <translation>Le PC a</translation>
    </message>
    <message>
        <source>five of a kind</source>
        <translation>un poker</translation>
    </message>
    <message>
        <source>four of a kind</source>
        <translation>un carré</translation>
    </message>
    <message>
        <source>a full house</source>
        <translation>un full</translation>
    </message>
    <message>
        <source>a straight</source>
        <translation>une suite</translation>
    </message>
    <message>
        <source>three of a kind</source>
        <translation>un brelan</translation>
    </message>
    <message>
        <source>two pairs</source>
        <translation>deux paires</translation>
    </message>
    <message>
        <source>one pair</source>
        <translation>une paire</translation>
    </message>
    <message>
        <source>ace high</source>
        <translation>hauteur as</translation>
    </message>
    <message>
        <source>Die %1, %2, %3</source>
        <translation>Dé %1, %2, %3</translation>
    </message>
    <message>
        <source>held</source>
        <translation>gardé</translation>
    </message>
    <message>
        <source>released</source>
        <translation>libéré</translation>
    </message>
    <message>
        <source>Totals: you %1, PC %2</source>
        <translation>Totaux&#x202f;: vous %1, PC %2</translation>
    </message>
    <message>
        <source>%1 threw %2: %3</source>
        <comment>%1 a player&apos;s name, %2 the faces, %3 the hand</comment>
        <translation>%1 a %2&#x202f;: %3</translation>
    </message>
    <message>
        <source>Totals: %1 %2, %3 %4</source>
        <comment>two players&apos; names and totals</comment>
        <translation>Totaux&#x202f;: %1 %2, %3 %4</translation>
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
        <translation>par %1</translation>
    </message>
</context>
<context>
    <name>quorvane::App</name>
    <message>
        <source>Are you sure you want to start a new game ?</source>
        <translation>Voulez-vous vraiment commencer une nouvelle partie&#x202f;?</translation>
    </message>
    <message>
        <source>Are you sure you want to leave %1  ?</source>
        <translation>Voulez-vous vraiment quitter %1&#x202f;?</translation>
    </message>
</context>
<context>
    <name>quorvane::DiceTable</name>
    <message>
        <source>HELD</source>
        <translation>GARDÉ</translation>
    </message>
    <message>
        <source>Click on Dice to Hold and Cancel Hold.   When Finished -</source>
        <translation>Cliquez sur un dé pour le garder ou le libérer.   Ensuite -</translation>
    </message>
    <message>
        <source>Click on Dice Cup to Roll Dice</source>
        <translation>Cliquez sur le gobelet pour lancer</translation>
    </message>
    <message>
        <source>Round</source>
        <translation>Manche</translation>
    </message>
    <message>
        <source>YOU</source>
        <translation>MOI</translation>
    </message>
    <message>
        <source>PC</source>
        <translation>PC</translation>
    </message>
    <message>
        <source>TOTAL</source>
        <translation>TOTAL</translation>
    </message>
    <message>
        <source>Click for New Game</source>
        <translation>Nouvelle partie</translation>
    </message>
    <message>
        <source>Click for Next Round</source>
        <translation>Manche suivante</translation>
    </message>
</context>
<context>
    <name>quorvane::HelpScreen</name>
    <message>
        <source>Return</source>
        <translation>Retour</translation>
    </message>
</context>
<context>
    <name>quorvane::HintView</name>
    <message>
        <source>NONE</source>
        <translation>AUCUN</translation>
    </message>
    <message>
        <source>ALL</source>
        <translation>TOUS</translation>
    </message>
    <message>
        <source>HINT: HOLD %1 - WIN %2%</source>
        <translation>GARDER&#x202f;: %1 - VICTOIRE %2&#x202f;%</translation>
    </message>
    <message>
        <source>throw all five again</source>
        <translation>relancez les cinq dés</translation>
    </message>
    <message>
        <source>hold all five</source>
        <translation>gardez les cinq dés</translation>
    </message>
    <message>
        <source>hold die %1</source>
        <translation>gardez le dé %1</translation>
    </message>
    <message>
        <source>hold dice %1 and %2</source>
        <translation>gardez les dés %1 et %2</translation>
    </message>
    <message>
        <source>Hint: %1. Chance of winning the round: %2 percent.</source>
        <translation>Conseil&#x202f;: %1. Chances de gagner la manche&#x202f;: %2 pour cent.</translation>
    </message>
    <message>
        <source>Hint: hold die %1</source>
        <translation>Conseil&#x202f;: gardez le dé %1</translation>
    </message>
    <message>
        <source>The chance counts on %1 replying as the computer would.</source>
        <translation>Ce calcul suppose que %1 joue comme l’ordinateur.</translation>
    </message>
    <message>
        <source>YOU LEAD BY %1</source>
        <translation>EN TÊTE DE %1</translation>
    </message>
    <message>
        <source>YOU TRAIL BY %1</source>
        <translation>EN RETARD DE %1</translation>
    </message>
    <message>
        <source>MATCH %1%</source>
        <translation>PARTIE %1&#x202f;%</translation>
    </message>
    <message>
        <source>SAFE: %1</source>
        <translation>PRUDENCE&#x202f;: %1</translation>
    </message>
    <message>
        <source>GAMBLE: %1</source>
        <translation>RISQUE&#x202f;: %1</translation>
    </message>
    <message>
        <source>Chance of winning the match: %1 percent.</source>
        <translation>Chances de gagner la partie&#x202f;: %1 pour cent.</translation>
    </message>
    <message numerus="yes">
        <source>you lead by %n points</source>
        <translation>
            <numerusform>vous avez %n point d’avance</numerusform>
            <numerusform>vous avez %n points d’avance</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>you trail by %n points</source>
        <translation>
            <numerusform>vous avez %n point de retard</numerusform>
            <numerusform>vous avez %n points de retard</numerusform>
        </translation>
    </message>
    <message>
        <source>Playing safe: %1.</source>
        <translation>Jeu prudent&#x202f;: %1.</translation>
    </message>
    <message>
        <source>Taking a gamble: %1.</source>
        <translation>Pari risqué&#x202f;: %1.</translation>
    </message>
    <message>
        <source>FOR THE MATCH</source>
        <translation>POUR LA PARTIE</translation>
    </message>
    <message>
        <source>it is best for the match</source>
        <translation>c’est le mieux pour la partie</translation>
    </message>
</context>
<context>
    <name>quorvane::HoldReview</name>
    <message>
        <source>throwing all five again</source>
        <translation>relancer les cinq dés</translation>
    </message>
    <message>
        <source>holding all five</source>
        <translation>garder les cinq dés</translation>
    </message>
    <message>
        <source>holding die %1</source>
        <translation>garder le dé %1</translation>
    </message>
    <message>
        <source>holding dice %1 and %2</source>
        <translation>garder les dés %1 et %2</translation>
    </message>
    <message>
        <source>BEST: HOLD %1, MATCH %2% NOT %3%</source>
        <translation>MIEUX&#x202f;: GARDER %1, PARTIE %2&#x202f;% ET NON %3&#x202f;%</translation>
    </message>
    <message>
        <source>Review: %1 was best, with a %2 percent chance of winning the match instead of %3.</source>
        <translation>Bilan&#x202f;: mieux valait %1, avec %2 pour cent de chances de gagner la partie au lieu de %3.</translation>
    </message>
    <message>
        <source>BEST HOLDS: %1 OF %2 - GAVE AWAY %3%</source>
        <translation>MEILLEURS CHOIX&#x202f;: %1 SUR %2 - PERDU %3&#x202f;%</translation>
    </message>
    <message numerus="yes">
        <source>your %n holds</source>
        <comment>the holds of the match; the review&apos;s count</comment>
        <translation>
            <numerusform>%n</numerusform>
            <numerusform>%n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>together they gave away %1 percent of the chance of winning</source>
        <comment>counted by the holds of the match; %1 a percentage</comment>
        <translation>
            <numerusform>il a coûté %1 pour cent de chances de gagner</numerusform>
            <numerusform>ensemble, ils ont coûté %1 pour cent de chances de gagner</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Review of the match: %n of %1 were as good as the best; %2.</source>
        <comment>%n the holds as good as the best, %1 &quot;your 5 holds&quot;, %2 what they cost</comment>
        <translation>
            <numerusform>Bilan de la partie&#x202f;: %n choix sur %1 valait le meilleur&#x202f;; %2.</numerusform>
            <numerusform>Bilan de la partie&#x202f;: %n choix sur %1 valaient le meilleur&#x202f;; %2.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>quorvane::Links</name>
    <message>
        <source>Could not open a new mail message to %1.
Please write to us from your own mail program.</source>
        <translation>Impossible d’ouvrir un nouveau message pour %1.
Veuillez nous écrire depuis votre propre messagerie.</translation>
    </message>
    <message>
        <source>Could not open %1 in your web browser.</source>
        <translation>Impossible d’ouvrir %1 dans votre navigateur web.</translation>
    </message>
</context>
<context>
    <name>quorvane::MainWindow</name>
    <message>
        <source>Game</source>
        <translation>Partie</translation>
    </message>
    <message>
        <source>New Game</source>
        <translation>Nouvelle partie</translation>
    </message>
    <message>
        <source>High Scores</source>
        <translation>Meilleurs scores</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Options</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>Instructions</source>
        <translation>Règles du jeu</translation>
    </message>
    <message>
        <source>Support</source>
        <translation>Assistance</translation>
    </message>
    <message>
        <source>About</source>
        <translation>À propos</translation>
    </message>
    <message>
        <source>Hint</source>
        <translation>Conseil</translation>
    </message>
    <message>
        <source>Players...</source>
        <translation>Joueurs...</translation>
    </message>
    <message>
        <source>Review My Holds</source>
        <translation>Analyser mes choix</translation>
    </message>
</context>
<context>
    <name>quorvane::OptionsScreen</name>
    <message>
        <source>Options</source>
        <translation>Options</translation>
    </message>
    <message>
        <source>Sounds Off</source>
        <translation>Son coupé</translation>
    </message>
    <message>
        <source>Sounds On</source>
        <translation>Son activé</translation>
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
        <translation>Soutenue</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>Rapide</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normale</translation>
    </message>
    <message>
        <source>Brisk pace, twice as fast</source>
        <translation>Allure soutenue, deux fois plus vite</translation>
    </message>
    <message>
        <source>Fast pace, four times as fast</source>
        <translation>Allure rapide, quatre fois plus vite</translation>
    </message>
    <message>
        <source>Normal pace</source>
        <translation>Allure normale</translation>
    </message>
    <message>
        <source>Pace</source>
        <translation>Allure</translation>
    </message>
    <message>
        <source>How fast the dice roll and the game moves on; kept for the next start</source>
        <translation>La vitesse des dés et du jeu&#x202f;; conservée pour le prochain lancement</translation>
    </message>
</context>
<context>
    <name>quorvane::PlayersBox</name>
    <message>
        <source>Against the computer</source>
        <translation>Contre l’ordinateur</translation>
    </message>
    <message>
        <source>Two players</source>
        <translation>Deux joueurs</translation>
    </message>
    <message>
        <source>First player:</source>
        <translation>Premier joueur&#x202f;:</translation>
    </message>
    <message>
        <source>Second player:</source>
        <translation>Second joueur&#x202f;:</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Jouer</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Who plays the new game?</source>
        <translation>Qui joue la nouvelle partie&#x202f;?</translation>
    </message>
</context>
<context>
    <name>quorvane::ScoresScreen</name>
    <message>
        <source>Row %1: empty</source>
        <translation>Ligne %1&#x202f;: vide</translation>
    </message>
    <message>
        <source>Row %1: %2, %3, %4</source>
        <translation>Ligne %1&#x202f;: %2, %3, %4</translation>
    </message>
    <message>
        <source>Games Won :</source>
        <translation>Victoires&#x202f;:</translation>
    </message>
    <message>
        <source>Players :</source>
        <translation>Joueur&#x202f;:</translation>
    </message>
    <message>
        <source>PC :</source>
        <translation>PC&#x202f;:</translation>
    </message>
    <message>
        <source>High Scores :</source>
        <translation>Scores&#x202f;:</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Score</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Clear Scores</source>
        <translation>Effacer tout</translation>
    </message>
    <message>
        <source>Return</source>
        <translation>Retour</translation>
    </message>
    <message>
        <source>High scores</source>
        <translation>Meilleurs scores</translation>
    </message>
    <message>
        <source>Your name</source>
        <translation>Votre nom</translation>
    </message>
    <message>
        <source>Enters your name in the high scores</source>
        <translation>Inscrit votre nom parmi les meilleurs scores</translation>
    </message>
    <message>
        <source>Empties the high-score table, once you have said yes</source>
        <translation>Vide le tableau des meilleurs scores, une fois que vous avez dit oui</translation>
    </message>
    <message>
        <source>Leaves the high scores</source>
        <translation>Quitte les meilleurs scores</translation>
    </message>
    <message numerus="yes">
        <source>You have a New High Score of %1. Type your name then click OK.</source>
        <translation>
            <numerusform>Votre %1 point est classé&#x202f;! Tapez votre nom puis cliquez sur OK.</numerusform>
            <numerusform>Vos %1 points sont classés&#x202f;! Tapez votre nom puis cliquez sur OK.</numerusform>
        </translation>
    </message>
    <message>
        <source>Are you sure you want to clear all the scores ?</source>
        <translation>Voulez-vous vraiment effacer tous les scores&#x202f;?</translation>
    </message>
    <message>
        <source>Games won by you: %1</source>
        <translation>Parties gagnées par vous&#x202f;: %1</translation>
    </message>
    <message>
        <source>Games won by the PC: %1</source>
        <translation>Parties gagnées par le PC&#x202f;: %1</translation>
    </message>
    <message>
        <source>The scores could not be read: %1. New scores will not be saved.</source>
        <translation>Impossible de lire les scores&#x202f;: %1. Les nouveaux scores ne seront pas enregistrés.</translation>
    </message>
    <message>
        <source>The scores could not be saved: %1.</source>
        <translation>Impossible d’enregistrer les scores&#x202f;: %1.</translation>
    </message>
    <message numerus="yes">
        <source>%1 has a New High Score of %2. Type a name then click OK.</source>
        <translation>
            <numerusform>Le %2 point de %1 est classé&#x202f;! Tapez un nom puis cliquez sur OK.</numerusform>
            <numerusform>Les %2 points de %1 sont classés&#x202f;! Tapez un nom puis cliquez sur OK.</numerusform>
        </translation>
    </message>
    <message>
        <source>Note: %1.</source>
        <translation>Remarque&#x202f;: %1.</translation>
    </message>
</context>
<context>
    <name>quorvane::ScreenHost</name>
    <message>
        <source>Dice table</source>
        <translation>Table de jeu</translation>
    </message>
    <message>
        <source>High scores</source>
        <translation>Meilleurs scores</translation>
    </message>
    <message>
        <source>Instructions</source>
        <translation>Règles du jeu</translation>
    </message>
    <message>
        <source>About Quorvane</source>
        <translation>À propos de Quorvane</translation>
    </message>
    <message>
        <source>Support</source>
        <translation>Assistance</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Options</translation>
    </message>
</context>
<context>
    <name>quorvane::TitleScreen</name>
    <message>
        <source>presents</source>
        <translation>présente</translation>
    </message>
    <message>
        <source>Instructions</source>
        <translation>Règles</translation>
    </message>
    <message>
        <source>Play Game</source>
        <translation>Jouer</translation>
    </message>
    <message>
        <source>Scores</source>
        <translation>Meilleurs scores</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Quitter</translation>
    </message>
</context>
<context>
    <name>quorvane::SupportScreen</name>
    <message>
        <source>Support</source>
        <translation>Assistance</translation>
    </message>
    <message>
        <source>For All Support Questions</source>
        <translation>Pour toutes vos questions</translation>
    </message>
    <message>
        <source>Email Us at</source>
        <translation>Écrivez-nous à</translation>
    </message>
    <message>
        <source>Or Visit Our Web Site at</source>
        <translation>Ou visitez notre site web</translation>
    </message>
    <message>
        <source>Return</source>
        <translation>Retour</translation>
    </message>
</context>
<context>
    <name>ScoreFile</name>
    <message>
        <source>the folder %1 belongs to someone else</source>
        <translation>le dossier %1 appartient à quelqu’un d’autre</translation>
    </message>
    <message>
        <source>the folder %1 can be changed by other users</source>
        <translation>le dossier %1 peut être modifié par d’autres utilisateurs</translation>
    </message>
    <message>
        <source>the link %1 belongs to someone else</source>
        <translation>le lien %1 appartient à quelqu’un d’autre</translation>
    </message>
    <message>
        <source>it belongs to someone else</source>
        <translation>il appartient à quelqu’un d’autre</translation>
    </message>
    <message>
        <source>someone else changed the folder while the scores were being saved</source>
        <translation>quelqu’un d’autre a modifié le dossier pendant l’enregistrement des scores</translation>
    </message>
    <message>
        <source>the lock file %1 cannot be used: %2; remove it, then save again</source>
        <translation>le fichier de verrou %1 est inutilisable&#x202f;: %2&#x202f;; supprimez-le, puis enregistrez à nouveau</translation>
    </message>
    <message>
        <source>the lock file %1 belongs to another user; ask them or the administrator to remove it</source>
        <translation>le fichier de verrou %1 appartient à un autre utilisateur&#x202f;; demandez-lui ou à l’administrateur de le supprimer</translation>
    </message>
    <message>
        <source>the folder %1 belongs to someone else (%2); the game keeps its files only in folders of your own</source>
        <translation>le dossier %1 appartient à quelqu’un d’autre (%2)&#x202f;; le programme ne garde ses fichiers que dans vos propres dossiers</translation>
    </message>
    <message>
        <source>the folder %1 can be changed by other users (everyone); the game keeps its files only in folders of your own</source>
        <translation>le dossier %1 peut être modifié par d’autres utilisateurs (tout le monde)&#x202f;; le programme ne garde ses fichiers que dans vos propres dossiers</translation>
    </message>
    <message>
        <source>the folder %1 can be changed by other users (everyone); make it yours alone with: chmod o-w %1</source>
        <translation>le dossier %1 peut être modifié par d’autres utilisateurs (tout le monde)&#x202f;; réservez-le à vous seul avec&#x202f;: chmod o-w %1</translation>
    </message>
    <message>
        <source>the folder %1 can be changed by other users (the group %2); the game keeps its files only in folders of your own</source>
        <translation>le dossier %1 peut être modifié par d’autres utilisateurs (le groupe %2)&#x202f;; le programme ne garde ses fichiers que dans vos propres dossiers</translation>
    </message>
    <message>
        <source>the folder %1 can be changed by other users (the group %2), and a file of the game&apos;s belongs to one user; make the folder yours alone with: chmod g-w %1</source>
        <translation>le dossier %1 peut être modifié par d’autres utilisateurs (le groupe %2), et un fichier du programme appartient à un seul utilisateur&#x202f;; réservez le dossier à vous seul avec&#x202f;: chmod g-w %1</translation>
    </message>
    <message>
        <source>the link %1 belongs to someone else (%2); the game follows only links of your own</source>
        <translation>le lien %1 appartient à quelqu’un d’autre (%2)&#x202f;; le programme ne suit que vos propres liens</translation>
    </message>
    <message>
        <source>your link leads to %1, which belongs to someone else (%2); each user keeps files of their own</source>
        <translation>votre lien mène à %1, qui appartient à quelqu’un d’autre (%2)&#x202f;; chaque utilisateur garde ses propres fichiers</translation>
    </message>
    <message>
        <source>the file %1 belongs to someone else (%2); each user keeps files of their own</source>
        <translation>le fichier %1 appartient à quelqu’un d’autre (%2)&#x202f;; chaque utilisateur garde ses propres fichiers</translation>
    </message>
    <message>
        <source>the file %1 cannot be read (%2)</source>
        <translation>le fichier %1 ne peut pas être lu (%2)</translation>
    </message>
    <message>
        <source>the lock file %1 belongs to another user (%2); ask them or the administrator to remove it, or keep your files in a folder of your own</source>
        <translation>le fichier de verrou %1 appartient à un autre utilisateur (%2)&#x202f;; demandez-lui ou à l’administrateur de le supprimer, ou gardez vos fichiers dans un dossier à vous</translation>
    </message>
    <message>
        <source>the scores beside the program, %1, are not used: %2; the scores are kept in %3</source>
        <translation>les meilleurs scores à côté du programme, %1, ne sont pas utilisés&#x202f;: %2&#x202f;; les meilleurs scores sont gardés dans %3</translation>
    </message>
</context>
</TS>
