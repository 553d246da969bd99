<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT">
<context>
    <name>Match</name>
    <message>
        <source>A NINE</source>
        <comment>face</comment>
        <translation>UN NOVE</translation>
    </message>
    <message>
        <source>A TEN</source>
        <comment>face</comment>
        <translation>UN DIECI</translation>
    </message>
    <message>
        <source>A JACK</source>
        <comment>face</comment>
        <translation>UN FANTE</translation>
    </message>
    <message>
        <source>A QUEEN</source>
        <comment>face</comment>
        <translation>UNA DONNA</translation>
    </message>
    <message>
        <source>A KING</source>
        <comment>face</comment>
        <translation>UN RE</translation>
    </message>
    <message>
        <source>AN ACE</source>
        <comment>face</comment>
        <translation>UN ASSO</translation>
    </message>
    <message>
        <source>NINE</source>
        <comment>face name</comment>
        <translation>NOVE</translation>
    </message>
    <message>
        <source>TEN</source>
        <comment>face name</comment>
        <translation>DIECI</translation>
    </message>
    <message>
        <source>JACK</source>
        <comment>face name</comment>
        <translation>FANTE</translation>
    </message>
    <message>
        <source>QUEEN</source>
        <comment>face name</comment>
        <translation>DONNA</translation>
    </message>
    <message>
        <source>KING</source>
        <comment>face name</comment>
        <translation>RE</translation>
    </message>
    <message>
        <source>ACE</source>
        <comment>face name</comment>
        <translation>ASSO</translation>
    </message>
    <message>
        <source>*****    %1&apos;s  TURN    *****</source>
        <comment>a player&apos;s turn; %1 the name</comment>
        <translation>*****    TOCCA A %1    *****</translation>
    </message>
    <message>
        <source>%1 ROLLED %2</source>
        <comment>%1 a player&apos;s name, %2 a face</comment>
        <translation>%1 TIRA %2</translation>
    </message>
    <message>
        <source>%1&apos;S TURN</source>
        <comment>a player&apos;s throw in the throw-off; %1 the name</comment>
        <translation>TOCCA A %1</translation>
    </message>
    <message>
        <source>%1 WILL GO FIRST</source>
        <comment>%1 a player&apos;s name</comment>
        <translation>COMINCIA %1</translation>
    </message>
    <message>
        <source>%1 THREW %2</source>
        <comment>%1 a player&apos;s name, %2 a hand</comment>
        <translation>%1 HA %2</translation>
    </message>
    <message>
        <source>%1 WINS THIS ROUND</source>
        <comment>%1 a player&apos;s name</comment>
        <translation>MANO A %1</translation>
    </message>
    <message>
        <source>*****    %1  WINS    *****</source>
        <comment>%1 the name of the match&apos;s winner</comment>
        <translation>*****    VINCE %1    *****</translation>
    </message>
    <message>
        <source>FIVE OF A KIND</source>
        <comment>hand</comment>
        <translation>POKERISSIMO</translation>
    </message>
    <message>
        <source>FOUR OF A KIND</source>
        <comment>hand</comment>
        <translation>POKER</translation>
    </message>
    <message>
        <source>A FULL HOUSE</source>
        <comment>hand</comment>
        <translation>FULL</translation>
    </message>
    <message>
        <source>A STRAIGHT</source>
        <comment>hand</comment>
        <translation>SCALA</translation>
    </message>
    <message>
        <source>THREE OF A KIND</source>
        <comment>hand</comment>
        <translation>TRIS</translation>
    </message>
    <message>
        <source>TWO PAIRS</source>
        <comment>hand</comment>
        <translation>DOPPIA COPPIA</translation>
    </message>
    <message>
        <source>ONE PAIR</source>
        <comment>hand</comment>
        <translation>UNA COPPIA</translation>
    </message>
    <message>
        <source>AN ACE</source>
        <comment>hand</comment>
        <translation>ASSO ALTO</translation>
    </message>
    <message>
        <source>PC WINS THIS ROUND</source>
        <translation>IL PC HA VINTO LA MANO</translation>
    </message>
    <message>
        <source>YOU WIN THIS ROUND</source>
        <translation>HAI VINTO LA MANO</translation>
    </message>
    <message>
        <source>DRAWN ROUND</source>
        <translation>MANO PATTA</translation>
    </message>
    <message>
        <source>SCORE NO POINTS</source>
        <translation>NESSUN PUNTO</translation>
    </message>
    <message>
        <source>*****     YOU  WIN     *****</source>
        <translation>*****    HAI  VINTO    *****</translation>
    </message>
    <message>
        <source>*****     PC  WINS     *****</source>
        <translation>*****   HA  VINTO  IL  PC   *****</translation>
    </message>
    <message>
        <source>*****    DRAWN GAME    *****</source>
        <translation>*****   PARTITA  PATTA   *****</translation>
    </message>
    <message>
        <source>ROUND %1</source>
        <translation>MANO %1</translation>
    </message>
    <message numerus="yes">
        <source>SCORE %1 POINTS</source>
        <translation>
            <numerusform>VALE %1 PUNTO</numerusform>
            <numerusform>VALE %1 PUNTI</numerusform>
        </translation>
    </message>
    <message>
        <source>FIRST DICE ROLL</source>
        <translation>PRIMO TIRO</translation>
    </message>
    <message>
        <source>SECOND DICE ROLL</source>
        <translation>SECONDO TIRO</translation>
    </message>
    <message>
        <source>YOU THREW %1</source>
        <translation>HAI %1</translation>
    </message>
    <message>
        <source>PC THREW %1</source>
        <translation>IL PC HA %1</translation>
    </message>
    <message>
        <source>LET&apos;S SEE WHO GOES FIRST</source>
        <translation>VEDIAMO CHI COMINCIA</translation>
    </message>
    <message>
        <source>YOU ROLLED %1</source>
        <translation>HAI TIRATO %1</translation>
    </message>
    <message>
        <source>PC&apos;S TURN</source>
        <translation>TOCCA AL PC</translation>
    </message>
    <message>
        <source>PC ROLLED %1</source>
        <translation>IL PC HA TIRATO %1</translation>
    </message>
    <message>
        <source>PC WILL GO FIRST</source>
        <translation>COMINCIA IL PC</translation>
    </message>
    <message>
        <source>YOU MAY GO FIRST</source>
        <translation>COMINCI TU</translation>
    </message>
    <message>
        <source>THE SAME - LET&apos;S TRY AGAIN</source>
        <translation>PARI - RIPROVIAMO</translation>
    </message>
    <message>
        <source>*****    YOUR  TURN    *****</source>
        <translation>*****    TOCCA  A  TE    *****</translation>
    </message>
    <message>
        <source>*****    PC&apos;s  TURN    *****</source>
        <translation>*****    TOCCA  AL  PC    *****</translation>
    </message>
    <message>
        <source>HOLDING NONE</source>
        <translation>NON TIENE NESSUN DADO</translation>
    </message>
    <message>
        <source>Drawn</source>
        <comment>the player&apos;s cell of a drawn round</comment>
        <translation>Mano</translation>
    </message>
    <message>
        <source>Round</source>
        <comment>the computer&apos;s cell of a drawn round</comment>
        <translation>patta</translation>
    </message>
</context>
<context>
    <name>QPlatformTheme</name>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Sì</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;No</translation>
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
        <translation>Dado %1: %2</translation>
    </message>
    <message>
        <source>rolling</source>
        <translation>rotola</translation>
    </message>
    <message>
        <source>, held</source>
        <translation>, tenuto</translation>
    </message>
    <message>
        <source>You threw</source>
        <translation>Hai tirato</translation>
    </message>
    <message>
        <source>PC threw</source>
        <translation>Il PC ha tirato</translation>
    </message>
    <message>
        <source>five of a kind</source>
        <translation>pokerissimo</translation>
    </message>
    <message>
        <source>four of a kind</source>
        <translation>poker</translation>
    </message>
    <message>
        <source>a full house</source>
        <translation>full</translation>
    </message>
    <message>
        <source>a straight</source>
        <translation>scala</translation>
    </message>
    <message>
        <source>three of a kind</source>
        <translation>tris</translation>
    </message>
    <message>
        <source>two pairs</source>
        <translation>doppia coppia</translation>
    </message>
    <message>
        <source>one pair</source>
        <translation>una coppia</translation>
    </message>
    <message>
        <source>ace high</source>
        <translation>asso alto</translation>
    </message>
    <message>
        <source>Die %1, %2, %3</source>
        <translation>Dado %1, %2, %3</translation>
    </message>
    <message>
        <source>held</source>
        <translation>tenuto</translation>
    </message>
    <message>
        <source>released</source>
        <translation>liberato</translation>
    </message>
    <message>
        <source>you</source>
        <translation>tu</translation>
    </message>
    <message>
        <source>PC</source>
        <translation>PC</translation>
    </message>
    <message>
        <source>Total, %1: %2</source>
        <translation>Punti, %1: %2</translation>
    </message>
    <message>
        <source>blank</source>
        <translation>vuota</translation>
    </message>
    <message>
        <source>drawn</source>
        <translation>patta</translation>
    </message>
    <message>
        <source>Round %1, %2: %3</source>
        <translation>Mano %1, %2: %3</translation>
    </message>
    <message>
        <source>Round %1</source>
        <translation>Mano %1</translation>
    </message>
    <message>
        <source>Dice table</source>
        <translation>Tavolo da gioco</translation>
    </message>
    <message>
        <source>Space or Enter throws the dice, 1 to 5 hold and release a die, N or Enter go on to the next round or a new game</source>
        <translation>Spazio o Invio tira i dadi, i tasti da 1 a 5 tengono e liberano un dado, N o Invio passano alla mano successiva o a una nuova partita</translation>
    </message>
    <message>
        <source>Click or press %1 to hold or release it before the second throw</source>
        <translation>Fai clic o premi %1 per tenerlo o liberarlo prima del secondo tiro</translation>
    </message>
    <message>
        <source>Click or press Space or Enter to throw when a throw is awaited</source>
        <translation>Fai clic o premi Spazio o Invio per tirare quando tocca a te</translation>
    </message>
    <message>
        <source>Result line %1</source>
        <translation>Riga dei risultati %1</translation>
    </message>
    <message>
        <source>Message line %1</source>
        <translation>Riga dei messaggi %1</translation>
    </message>
    <message>
        <source>Click or press N or Enter to start a match</source>
        <translation>Fai clic o premi N o Invio per iniziare una partita</translation>
    </message>
    <message>
        <source>Click or press N or Enter to play the next round</source>
        <translation>Fai clic o premi N o Invio per giocare la mano successiva</translation>
    </message>
    <message>
        <source>Die %1 of the hand on result line %2</source>
        <translation>Dado %1 della combinazione sulla riga dei risultati %2</translation>
    </message>
    <message>
        <source>Dice cup: click to throw</source>
        <translation>Bussolotto: fai clic per tirare</translation>
    </message>
    <message>
        <source>Dice cup</source>
        <translation>Bussolotto</translation>
    </message>
    <message>
        <source>Totals: you %1, PC %2</source>
        <translation>Punti: tu %1, PC %2</translation>
    </message>
    <message>
        <source>%1 threw %2: %3</source>
        <comment>%1 a player&apos;s name, %2 the faces, %3 the hand</comment>
        <translation>%1 ha %2: %3</translation>
    </message>
    <message>
        <source>Totals: %1 %2, %3 %4</source>
        <comment>two players&apos; names and totals</comment>
        <translation>Punti: %1 %2, %3 %4</translation>
    </message>
</context>
<context>
    <name>quorvane::AboutBox</name>
    <message>
        <source>Version %1.%2.%3</source>
        <translation>Versione %1.%2.%3</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>from %1</source>
        <translation>di %1</translation>
    </message>
</context>
<context>
    <name>quorvane::App</name>
    <message>
        <source>Are you sure you want to start a new game ?</source>
        <translation>Vuoi davvero iniziare una nuova partita?</translation>
    </message>
    <message>
        <source>Are you sure you want to leave %1  ?</source>
        <translation>Vuoi davvero uscire da %1?</translation>
    </message>
</context>
<context>
    <name>quorvane::DiceTable</name>
    <message>
        <source>HELD</source>
        <translation>TENUTO</translation>
    </message>
    <message>
        <source>Click on Dice to Hold and Cancel Hold.   When Finished -</source>
        <translation>Fai clic sui dadi per tenerli o liberarli.   Poi -</translation>
    </message>
    <message>
        <source>Click on Dice Cup to Roll Dice</source>
        <translation>Fai clic sul bussolotto per tirare</translation>
    </message>
    <message>
        <source>Round</source>
        <translation>Mano</translation>
    </message>
    <message>
        <source>YOU</source>
        <translation>TU</translation>
    </message>
    <message>
        <source>PC</source>
        <translation>PC</translation>
    </message>
    <message>
        <source>TOTAL</source>
        <translation>PUNTI</translation>
    </message>
    <message>
        <source>Click for New Game</source>
        <translation>Nuova partita</translation>
    </message>
    <message>
        <source>Click for Next Round</source>
        <translation>Prossima mano</translation>
    </message>
</context>
<context>
    <name>quorvane::HelpScreen</name>
    <message>
        <source>Return</source>
        <translation>Indietro</translation>
    </message>
</context>
<context>
    <name>quorvane::HintView</name>
    <message>
        <source>NONE</source>
        <translation>NESSUNO</translation>
    </message>
    <message>
        <source>ALL</source>
        <translation>TUTTI</translation>
    </message>
    <message>
        <source>HINT: HOLD %1 - WIN %2%</source>
        <translation>TIENI: %1 - VITTORIA %2%</translation>
    </message>
    <message>
        <source>throw all five again</source>
        <translation>tira di nuovo tutti e cinque i dadi</translation>
    </message>
    <message>
        <source>hold all five</source>
        <translation>tieni tutti e cinque i dadi</translation>
    </message>
    <message>
        <source>hold die %1</source>
        <translation>tieni il dado %1</translation>
    </message>
    <message>
        <source>hold dice %1 and %2</source>
        <translation>tieni i dadi %1 e %2</translation>
    </message>
    <message>
        <source>Hint: %1. Chance of winning the round: %2 percent.</source>
        <translation>Consiglio: %1. Probabilità di vincere la mano: %2 per cento.</translation>
    </message>
    <message>
        <source>Hint: hold die %1</source>
        <translation>Consiglio: tieni il dado %1</translation>
    </message>
    <message>
        <source>The chance counts on %1 replying as the computer would.</source>
        <translation>Il calcolo presuppone che %1 risponda come il computer.</translation>
    </message>
    <message>
        <source>YOU LEAD BY %1</source>
        <translation>SEI AVANTI DI %1</translation>
    </message>
    <message>
        <source>YOU TRAIL BY %1</source>
        <translation>SEI INDIETRO DI %1</translation>
    </message>
    <message>
        <source>MATCH %1%</source>
        <translation>PARTITA %1%</translation>
    </message>
    <message>
        <source>SAFE: %1</source>
        <translation>PRUDENZA: %1</translation>
    </message>
    <message>
        <source>GAMBLE: %1</source>
        <translation>AZZARDO: %1</translation>
    </message>
    <message>
        <source>Chance of winning the match: %1 percent.</source>
        <translation>Probabilità di vincere la partita: %1 per cento.</translation>
    </message>
    <message numerus="yes">
        <source>you lead by %n points</source>
        <translation>
            <numerusform>sei avanti di %n punto</numerusform>
            <numerusform>sei avanti di %n punti</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>you trail by %n points</source>
        <translation>
            <numerusform>sei indietro di %n punto</numerusform>
            <numerusform>sei indietro di %n punti</numerusform>
        </translation>
    </message>
    <message>
        <source>Playing safe: %1.</source>
        <translation>Gioco prudente: %1.</translation>
    </message>
    <message>
        <source>Taking a gamble: %1.</source>
        <translation>Azzardo: %1.</translation>
    </message>
    <message>
        <source>FOR THE MATCH</source>
        <translation>PER LA PARTITA</translation>
    </message>
    <message>
        <source>it is best for the match</source>
        <translation>è la scelta migliore per la partita</translation>
    </message>
</context>
<context>
    <name>quorvane::Links</name>
    <message>
        <source>Could not open a new mail message to %1.
Please write to us from your own mail program.</source>
        <translation>Impossibile aprire un nuovo messaggio di posta per %1.
Scrivici dal tuo programma di posta.</translation>
    </message>
    <message>
        <source>Could not open %1 in your web browser.</source>
        <translation>Impossibile aprire %1 nel browser.</translation>
    </message>
</context>
<context>
    <name>quorvane::MainWindow</name>
    <message>
        <source>Game</source>
        <translation>Partita</translation>
    </message>
    <message>
        <source>New Game</source>
        <translation>Nuova partita</translation>
    </message>
    <message>
        <source>High Scores</source>
        <translation>Classifica</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opzioni</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Esci</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aiuto</translation>
    </message>
    <message>
        <source>Instructions</source>
        <translation>Istruzioni</translation>
    </message>
    <message>
        <source>Support</source>
        <translation>Assistenza</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Informazioni su Quorvane</translation>
    </message>
    <message>
        <source>Hint</source>
        <translation>Consiglio</translation>
    </message>
    <message>
        <source>Players...</source>
        <translation>Giocatori...</translation>
    </message>
    <message>
        <source>Review My Holds</source>
        <translation>Rivedi le mie scelte</translation>
    </message>
</context>
<context>
    <name>quorvane::OptionsScreen</name>
    <message>
        <source>Options</source>
        <translation>Opzioni</translation>
    </message>
    <message>
        <source>Sounds Off</source>
        <translation>Suoni spenti</translation>
    </message>
    <message>
        <source>Sounds On</source>
        <translation>Suoni accesi</translation>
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
        <translation>Rapido</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>Veloce</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normale</translation>
    </message>
    <message>
        <source>Brisk pace, twice as fast</source>
        <translation>Ritmo rapido, due volte più veloce</translation>
    </message>
    <message>
        <source>Fast pace, four times as fast</source>
        <translation>Ritmo veloce, quattro volte più veloce</translation>
    </message>
    <message>
        <source>Normal pace</source>
        <translation>Ritmo normale</translation>
    </message>
    <message>
        <source>Pace</source>
        <translation>Ritmo</translation>
    </message>
    <message>
        <source>How fast the dice roll and the game moves on; kept for the next start</source>
        <translation>La velocità dei dadi e della partita; resta valido anche al prossimo avvio</translation>
    </message>
</context>
<context>
    <name>quorvane::PlayersBox</name>
    <message>
        <source>Against the computer</source>
        <translation>Contro il computer</translation>
    </message>
    <message>
        <source>Two players</source>
        <translation>Due giocatori</translation>
    </message>
    <message>
        <source>First player:</source>
        <translation>Primo giocatore:</translation>
    </message>
    <message>
        <source>Second player:</source>
        <translation>Secondo giocatore:</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Gioca</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Who plays the new game?</source>
        <translation>Chi gioca la nuova partita?</translation>
    </message>
</context>
<context>
    <name>quorvane::ScoresScreen</name>
    <message>
        <source>Row %1: empty</source>
        <translation>Riga %1: vuota</translation>
    </message>
    <message>
        <source>Row %1: %2, %3, %4</source>
        <translation>Riga %1: %2, %3, %4</translation>
    </message>
    <message>
        <source>The scores could not be read: %1. New scores will not be saved.</source>
        <translation>Impossibile leggere la classifica: %1. I nuovi punteggi non verranno salvati.</translation>
    </message>
    <message>
        <source>Games Won :</source>
        <translation>Partite vinte:</translation>
    </message>
    <message>
        <source>Players :</source>
        <translation>Tu:</translation>
    </message>
    <message>
        <source>PC :</source>
        <translation>PC:</translation>
    </message>
    <message>
        <source>High Scores :</source>
        <translation>Classifica:</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Punti</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Clear Scores</source>
        <translation>Azzera tutto</translation>
    </message>
    <message>
        <source>Return</source>
        <translation>Indietro</translation>
    </message>
    <message>
        <source>High scores</source>
        <translation>Classifica</translation>
    </message>
    <message>
        <source>Your name</source>
        <translation>Il tuo nome</translation>
    </message>
    <message>
        <source>Enters your name in the high scores</source>
        <translation>Scrive il tuo nome in classifica</translation>
    </message>
    <message>
        <source>Empties the high-score table, once you have said yes</source>
        <translation>Svuota la classifica, dopo una conferma</translation>
    </message>
    <message>
        <source>Leaves the high scores</source>
        <translation>Chiude la classifica</translation>
    </message>
    <message numerus="yes">
        <source>You have a New High Score of %1. Type your name then click OK.</source>
        <translation>
            <numerusform>Con %1 punto entri in classifica. Scrivi il tuo nome e fai clic su OK.</numerusform>
            <numerusform>Con %1 punti entri in classifica. Scrivi il tuo nome e fai clic su OK.</numerusform>
        </translation>
    </message>
    <message>
        <source>Are you sure you want to clear all the scores ?</source>
        <translation>Vuoi davvero azzerare tutta la classifica?</translation>
    </message>
    <message>
        <source>The scores could not be saved: %1.</source>
        <translation>Impossibile salvare la classifica: %1.</translation>
    </message>
    <message numerus="yes">
        <source>%1 has a New High Score of %2. Type a name then click OK.</source>
        <translation>
            <numerusform>Con %2 punto %1 entra in classifica. Scrivi un nome e fai clic su OK.</numerusform>
            <numerusform>Con %2 punti %1 entra in classifica. Scrivi un nome e fai clic su OK.</numerusform>
        </translation>
    </message>
    <message>
        <source>Games won by you: %1</source>
        <translation>Partite vinte da te: %1</translation>
    </message>
    <message>
        <source>Games won by the PC: %1</source>
        <translation>Partite vinte dal PC: %1</translation>
    </message>
    <message>
        <source>Note: %1.</source>
        <translation>Nota: %1.</translation>
    </message>
</context>
<context>
    <name>quorvane::ScreenHost</name>
    <message>
        <source>Dice table</source>
        <translation>Tavolo da gioco</translation>
    </message>
    <message>
        <source>High scores</source>
        <translation>Classifica</translation>
    </message>
    <message>
        <source>Instructions</source>
        <translation>Istruzioni</translation>
    </message>
    <message>
        <source>About Quorvane</source>
        <translation>Informazioni su Quorvane</translation>
    </message>
    <message>
        <source>Support</source>
        <translation>Assistenza</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opzioni</translation>
    </message>
</context>
<context>
    <name>quorvane::TitleScreen</name>
    <message>
        <source>presents</source>
        <translation>presenta</translation>
    </message>
    <message>
        <source>Instructions</source>
        <translation>Istruzioni</translation>
    </message>
    <message>
        <source>Play Game</source>
        <translation>Gioca</translation>
    </message>
    <message>
        <source>Scores</source>
        <translation>Classifica</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Esci</translation>
    </message>
</context>
<context>
    <name>quorvane::SupportScreen</name>
    <message>
        <source>Support</source>
        <translation>Assistenza</translation>
    </message>
    <message>
        <source>For All Support Questions</source>
        <translation>Per qualsiasi domanda</translation>
    </message>
    <message>
        <source>Email Us at</source>
        <translation>Scrivici a</translation>
    </message>
    <message>
        <source>Or Visit Our Web Site at</source>
        <translation>Oppure visita il nostro sito</translation>
    </message>
    <message>
        <source>Return</source>
        <translation>Indietro</translation>
    </message>
</context>
<context>
    <name>ScoreFile</name>
    <message>
        <source>the folder %1 belongs to someone else</source>
        <translation>la cartella %1 appartiene a qualcun altro</translation>
    </message>
    <message>
        <source>the folder %1 can be changed by other users</source>
        <translation>la cartella %1 può essere modificata da altri utenti</translation>
    </message>
    <message>
        <source>the link %1 belongs to someone else</source>
        <translation>il collegamento %1 appartiene a qualcun altro</translation>
    </message>
    <message>
        <source>it belongs to someone else</source>
        <translation>appartiene a qualcun altro</translation>
    </message>
    <message>
        <source>someone else changed the folder while the scores were being saved</source>
        <translation>qualcun altro ha modificato la cartella mentre si salvavano i punteggi</translation>
    </message>
    <message>
        <source>the lock file %1 cannot be used: %2; remove it, then save again</source>
        <translation>il file di blocco %1 non si può usare: %2; eliminalo, poi salva di nuovo</translation>
    </message>
    <message>
        <source>the lock file %1 belongs to another user; ask them or the administrator to remove it</source>
        <translation>il file di blocco %1 appartiene a un altro utente; chiedi a lui o all&apos;amministratore di eliminarlo</translation>
    </message>
    <message>
        <source>the folder %1 belongs to someone else (%2); the game keeps its files only in folders of your own</source>
        <translation>la cartella %1 appartiene a qualcun altro (%2); il programma tiene i suoi file solo in cartelle tue</translation>
    </message>
    <message>
        <source>the folder %1 can be changed by other users (everyone); the game keeps its files only in folders of your own</source>
        <translation>la cartella %1 può essere modificata da altri utenti (tutti); il programma tiene i suoi file solo in cartelle tue</translation>
    </message>
    <message>
        <source>the folder %1 can be changed by other users (everyone); make it yours alone with: chmod o-w %1</source>
        <translation>la cartella %1 può essere modificata da altri utenti (tutti); rendila solo tua con: chmod o-w %1</translation>
    </message>
    <message>
        <source>the folder %1 can be changed by other users (the group %2); the game keeps its files only in folders of your own</source>
        <translation>la cartella %1 può essere modificata da altri utenti (il gruppo %2); il programma tiene i suoi file solo in cartelle tue</translation>
    </message>
    <message>
        <source>the folder %1 can be changed by other users (the group %2), and a file of the game&apos;s belongs to one user; make the folder yours alone with: chmod g-w %1</source>
        <translation>la cartella %1 può essere modificata da altri utenti (il gruppo %2), e un file del programma appartiene a un solo utente; rendi la cartella solo tua con: chmod g-w %1</translation>
    </message>
    <message>
        <source>the link %1 belongs to someone else (%2); the game follows only links of your own</source>
        <translation>il collegamento %1 appartiene a qualcun altro (%2); il programma segue solo collegamenti tuoi</translation>
    </message>
    <message>
        <source>your link leads to %1, which belongs to someone else (%2); each user keeps files of their own</source>
        <translation>il tuo collegamento porta a %1, che appartiene a qualcun altro (%2); ogni utente ha i propri file</translation>
    </message>
    <message>
        <source>the file %1 belongs to someone else (%2); each user keeps files of their own</source>
        <translation>il file %1 appartiene a qualcun altro (%2); ogni utente ha i propri file</translation>
    </message>
    <message>
        <source>the file %1 cannot be read (%2)</source>
        <translation>il file %1 non si può leggere (%2)</translation>
    </message>
    <message>
        <source>the lock file %1 belongs to another user (%2); ask them or the administrator to remove it, or keep your files in a folder of your own</source>
        <translation>il file di blocco %1 appartiene a un altro utente (%2); chiedi a quell&apos;utente o all&apos;amministratore di eliminarlo, oppure tieni i tuoi file in una cartella tua</translation>
    </message>
    <message>
        <source>the scores beside the program, %1, are not used: %2; the scores are kept in %3</source>
        <translation>la classifica accanto al programma, %1, non viene usata: %2; la classifica viene salvata in %3</translation>
    </message>
</context>
<context>
    <name>quorvane::HoldReview</name>
    <message>
        <source>throwing all five again</source>
        <translation>tirare di nuovo tutti e cinque</translation>
    </message>
    <message>
        <source>holding all five</source>
        <translation>tenere tutti e cinque</translation>
    </message>
    <message>
        <source>holding die %1</source>
        <translation>tenere il dado %1</translation>
    </message>
    <message>
        <source>holding dice %1 and %2</source>
        <translation>tenere i dadi %1 e %2</translation>
    </message>
    <message>
        <source>BEST: HOLD %1, MATCH %2% NOT %3%</source>
        <translation>MEGLIO: TIENI %1, PARTITA %2% NON %3%</translation>
    </message>
    <message>
        <source>Review: %1 was best, with a %2 percent chance of winning the match instead of %3.</source>
        <translation>Revisione: era meglio %1, con il %2 per cento di probabilità di vincere la partita invece del %3.</translation>
    </message>
    <message>
        <source>BEST HOLDS: %1 OF %2 - GAVE AWAY %3%</source>
        <translation>SCELTE MIGLIORI: %1 SU %2 - PERSO %3%</translation>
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
            <numerusform>ha perso il %1 per cento della probabilità di vincere</numerusform>
            <numerusform>insieme hanno perso il %1 per cento della probabilità di vincere</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Review of the match: %n of %1 were as good as the best; %2.</source>
        <comment>%n the holds as good as the best, %1 &quot;your 5 holds&quot;, %2 what they cost</comment>
        <translation>
            <numerusform>Revisione della partita: %n scelta su %1 valeva la migliore; %2.</numerusform>
            <numerusform>Revisione della partita: %n scelte su %1 valevano la migliore; %2.</numerusform>
        </translation>
    </message>
</context>
</TS>
