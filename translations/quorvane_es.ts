<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>Match</name>
    <message>
        <source>A NINE</source>
        <comment>face</comment>
        <translation>UN NUEVE</translation>
    </message>
    <message>
        <source>A TEN</source>
        <comment>face</comment>
        <translation>UN DIEZ</translation>
    </message>
    <message>
        <source>A JACK</source>
        <comment>face</comment>
        <translation>UNA JOTA</translation>
    </message>
    <message>
        <source>A QUEEN</source>
        <comment>face</comment>
        <translation>UNA REINA</translation>
    </message>
    <message>
        <source>A KING</source>
        <comment>face</comment>
        <translation>UN REY</translation>
    </message>
    <message>
        <source>AN ACE</source>
        <comment>face</comment>
        <translation>UN AS</translation>
    </message>
    <message>
        <source>FIVE OF A KIND</source>
        <comment>hand</comment>
        <translation>REPÓKER</translation>
    </message>
    <message>
        <source>FOUR OF A KIND</source>
        <comment>hand</comment>
        <translation>PÓKER</translation>
    </message>
    <message>
        <source>A FULL HOUSE</source>
        <comment>hand</comment>
        <translation>UN FULL</translation>
    </message>
    <message>
        <source>A STRAIGHT</source>
        <comment>hand</comment>
        <translation>ESCALERA</translation>
    </message>
    <message>
        <source>THREE OF A KIND</source>
        <comment>hand</comment>
        <translation>UN TRÍO</translation>
    </message>
    <message>
        <source>TWO PAIRS</source>
        <comment>hand</comment>
        <translation>DOBLE PAREJA</translation>
    </message>
    <message>
        <source>ONE PAIR</source>
        <comment>hand</comment>
        <translation>UNA PAREJA</translation>
    </message>
    <message>
        <source>AN ACE</source>
        <comment>hand</comment>
        <translation>AS ALTO</translation>
    </message>
    <message>
        <source>PC WINS THIS ROUND</source>
        <translation>EL PC GANA LA RONDA</translation>
    </message>
    <message>
        <source>YOU WIN THIS ROUND</source>
        <translation>GANAS LA RONDA</translation>
    </message>
    <message>
        <source>DRAWN ROUND</source>
        <translation>RONDA EMPATADA</translation>
    </message>
    <message>
        <source>SCORE NO POINTS</source>
        <translation>NINGÚN PUNTO</translation>
    </message>
    <message>
        <source>*****     YOU  WIN     *****</source>
        <translation>*****     GANAS TÚ     *****</translation>
    </message>
    <message>
        <source>*****     PC  WINS     *****</source>
        <translation>*****    GANA  EL  PC    *****</translation>
    </message>
    <message>
        <source>*****    DRAWN GAME    *****</source>
        <translation>*****    EMPATE    *****</translation>
    </message>
    <message>
        <source>ROUND %1</source>
        <translation>RONDA %1</translation>
    </message>
    <message numerus="yes">
        <source>SCORE %1 POINTS</source>
        <translation>
            <numerusform>PREMIO:%1 PUNTO</numerusform>
            <numerusform>PREMIO:%1 PUNTOS</numerusform>
        </translation>
    </message>
    <message>
        <source>Drawn</source>
        <comment>the player&apos;s cell of a drawn round</comment>
        <translation>empate</translation>
    </message>
    <message>
        <source>Round</source>
        <comment>the computer&apos;s cell of a drawn round</comment>
        <translation>empate</translation>
    </message>
    <message>
        <source>FIRST DICE ROLL</source>
        <translation>PRIMERA TIRADA</translation>
    </message>
    <message>
        <source>SECOND DICE ROLL</source>
        <translation>SEGUNDA TIRADA</translation>
    </message>
    <message>
        <source>YOU THREW %1</source>
        <translation>TIENES %1</translation>
    </message>
    <message>
        <source>PC THREW %1</source>
        <translation>EL PC TIENE %1</translation>
    </message>
    <message>
        <source>LET&apos;S SEE WHO GOES FIRST</source>
        <translation>A VER QUIÉN EMPIEZA</translation>
    </message>
    <message>
        <source>YOU ROLLED %1</source>
        <translation>SACAS %1</translation>
    </message>
    <message>
        <source>PC&apos;S TURN</source>
        <translation>TURNO DEL PC</translation>
    </message>
    <message>
        <source>PC ROLLED %1</source>
        <translation>EL PC SACA %1</translation>
    </message>
    <message>
        <source>PC WILL GO FIRST</source>
        <translation>EMPIEZA EL PC</translation>
    </message>
    <message>
        <source>YOU MAY GO FIRST</source>
        <translation>EMPIEZAS TÚ</translation>
    </message>
    <message>
        <source>THE SAME - LET&apos;S TRY AGAIN</source>
        <translation>EMPATE - OTRA VEZ</translation>
    </message>
    <message>
        <source>*****    YOUR  TURN    *****</source>
        <translation>*****    TU  TURNO    *****</translation>
    </message>
    <message>
        <source>*****    PC&apos;s  TURN    *****</source>
        <translation>*****    TURNO  DEL  PC    *****</translation>
    </message>
    <message>
        <source>HOLDING NONE</source>
        <translation>NO GUARDA NINGUNO</translation>
    </message>
    <message>
        <source>NINE</source>
        <comment>face name</comment>
        <translation>NUEVE</translation>
    </message>
    <message>
        <source>TEN</source>
        <comment>face name</comment>
        <translation>DIEZ</translation>
    </message>
    <message>
        <source>JACK</source>
        <comment>face name</comment>
        <translation>JOTA</translation>
    </message>
    <message>
        <source>QUEEN</source>
        <comment>face name</comment>
        <translation>REINA</translation>
    </message>
    <message>
        <source>KING</source>
        <comment>face name</comment>
        <translation>REY</translation>
    </message>
    <message>
        <source>ACE</source>
        <comment>face name</comment>
        <translation>AS</translation>
    </message>
    <message>
        <source>*****    %1&apos;s  TURN    *****</source>
        <comment>a player&apos;s turn; %1 the name</comment>
        <translation>*****    TURNO DE %1    *****</translation>
    </message>
    <message>
        <source>%1 ROLLED %2</source>
        <comment>%1 a player&apos;s name, %2 a face</comment>
        <translation>%1 SACA %2</translation>
    </message>
    <message>
        <source>%1&apos;S TURN</source>
        <comment>a player&apos;s throw in the throw-off; %1 the name</comment>
        <translation>TURNO DE %1</translation>
    </message>
    <message>
        <source>%1 WILL GO FIRST</source>
        <comment>%1 a player&apos;s name</comment>
        <translation>EMPIEZA %1</translation>
    </message>
    <message>
        <source>%1 THREW %2</source>
        <comment>%1 a player&apos;s name, %2 a hand</comment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1 WINS THIS ROUND</source>
        <comment>%1 a player&apos;s name</comment>
        <translation>%1 GANA LA RONDA</translation>
    </message>
    <message>
        <source>*****    %1  WINS    *****</source>
        <comment>%1 the name of the match&apos;s winner</comment>
        <translation>*****    GANA  %1    *****</translation>
    </message>
</context>
<context>
    <name>QPlatformTheme</name>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Sí</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;No</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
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
        <translation>rodando</translation>
    </message>
    <message>
        <source>, held</source>
        <translation>, guardado</translation>
    </message>
    <message>
        <source>you</source>
        <translation>tú</translation>
    </message>
    <message>
        <source>PC</source>
        <translation>PC</translation>
    </message>
    <message>
        <source>Total, %1: %2</source>
        <translation>Total, %1: %2</translation>
    </message>
    <message>
        <source>blank</source>
        <translation>vacía</translation>
    </message>
    <message>
        <source>drawn</source>
        <translation>empate</translation>
    </message>
    <message>
        <source>Round %1, %2: %3</source>
        <translation>Ronda %1, %2: %3</translation>
    </message>
    <message>
        <source>Round %1</source>
        <translation>Ronda %1</translation>
    </message>
    <message>
        <source>Dice table</source>
        <translation>Mesa de dados</translation>
    </message>
    <message>
        <source>Space or Enter throws the dice, 1 to 5 hold and release a die, N or Enter go on to the next round or a new game</source>
        <translation>Espacio o Intro tira los dados, del 1 al 5 guardan o sueltan un dado, N o Intro pasan a la ronda siguiente o a una partida nueva</translation>
    </message>
    <message>
        <source>Click or press %1 to hold or release it before the second throw</source>
        <translation>Haz clic o pulsa %1 para guardarlo o soltarlo antes de la segunda tirada</translation>
    </message>
    <message>
        <source>Click or press Space or Enter to throw when a throw is awaited</source>
        <translation>Haz clic o pulsa Espacio o Intro para tirar cuando toque tirar</translation>
    </message>
    <message>
        <source>Message line %1</source>
        <translation>Línea de mensaje %1</translation>
    </message>
    <message>
        <source>Result line %1</source>
        <translation>Línea de resultado %1</translation>
    </message>
    <message>
        <source>Click or press N or Enter to start a match</source>
        <translation>Haz clic o pulsa N o Intro para empezar una partida</translation>
    </message>
    <message>
        <source>Click or press N or Enter to play the next round</source>
        <translation>Haz clic o pulsa N o Intro para jugar la ronda siguiente</translation>
    </message>
    <message>
        <source>Die %1 of the hand on result line %2</source>
        <translation>Dado %1 de la jugada de la línea de resultado %2</translation>
    </message>
    <message>
        <source>Dice cup: click to throw</source>
        <translation>Cubilete: haz clic para tirar</translation>
    </message>
    <message>
        <source>Dice cup</source>
        <translation>Cubilete</translation>
    </message>
    <message>
        <source>You threw</source>
        <translation>Tienes</translation>
    </message>
    <message>
        <source>PC threw</source>
        <translation>El PC tiene</translation>
    </message>
    <message>
        <source>five of a kind</source>
        <translation>repóker</translation>
    </message>
    <message>
        <source>four of a kind</source>
        <translation>póker</translation>
    </message>
    <message>
        <source>a full house</source>
        <translation>un full</translation>
    </message>
    <message>
        <source>a straight</source>
        <translation>escalera</translation>
    </message>
    <message>
        <source>three of a kind</source>
        <translation>un trío</translation>
    </message>
    <message>
        <source>two pairs</source>
        <translation>doble pareja</translation>
    </message>
    <message>
        <source>one pair</source>
        <translation>una pareja</translation>
    </message>
    <message>
        <source>ace high</source>
        <translation>as alto</translation>
    </message>
    <message>
        <source>Die %1, %2, %3</source>
        <translation>Dado %1, %2, %3</translation>
    </message>
    <message>
        <source>held</source>
        <translation>guardado</translation>
    </message>
    <message>
        <source>released</source>
        <translation>soltado</translation>
    </message>
    <message>
        <source>Totals: you %1, PC %2</source>
        <translation>Totales: tú %1, PC %2</translation>
    </message>
    <message>
        <source>%1 threw %2: %3</source>
        <comment>%1 a player&apos;s name, %2 the faces, %3 the hand</comment>
        <translation>%1 tiene %2: %3</translation>
    </message>
    <message>
        <source>Totals: %1 %2, %3 %4</source>
        <comment>two players&apos; names and totals</comment>
        <translation>Totales: %1 %2, %3 %4</translation>
    </message>
</context>
<context>
    <name>quorvane::AboutBox</name>
    <message>
        <source>Version %1.%2.%3</source>
        <translation>Versión %1.%2.%3</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>from %1</source>
        <translation>de %1</translation>
    </message>
</context>
<context>
    <name>quorvane::App</name>
    <message>
        <source>Are you sure you want to start a new game ?</source>
        <translation>¿Seguro que quieres empezar una partida nueva?</translation>
    </message>
    <message>
        <source>Are you sure you want to leave %1  ?</source>
        <translation>¿Seguro que quieres salir de %1?</translation>
    </message>
</context>
<context>
    <name>quorvane::DiceTable</name>
    <message>
        <source>HELD</source>
        <translation>Guardado</translation>
    </message>
    <message>
        <source>Click on Dice to Hold and Cancel Hold.   When Finished -</source>
        <translation>Haz clic en un dado para guardarlo o soltarlo.   Después -</translation>
    </message>
    <message>
        <source>Click on Dice Cup to Roll Dice</source>
        <translation>Haz clic en el cubilete para tirar</translation>
    </message>
    <message>
        <source>Round</source>
        <translation>Ronda</translation>
    </message>
    <message>
        <source>YOU</source>
        <translation>TÚ</translation>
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
        <translation>Nueva partida</translation>
    </message>
    <message>
        <source>Click for Next Round</source>
        <translation>Siguiente ronda</translation>
    </message>
</context>
<context>
    <name>quorvane::HelpScreen</name>
    <message>
        <source>Return</source>
        <translation>Volver</translation>
    </message>
</context>
<context>
    <name>quorvane::HintView</name>
    <message>
        <source>NONE</source>
        <translation>NADA</translation>
    </message>
    <message>
        <source>ALL</source>
        <translation>TODO</translation>
    </message>
    <message>
        <source>HINT: HOLD %1 - WIN %2%</source>
        <translation>GUARDAR: %1 - PROB. %2&#xa0;%</translation>
    </message>
    <message>
        <source>throw all five again</source>
        <translation>vuelve a tirar los cinco</translation>
    </message>
    <message>
        <source>hold all five</source>
        <translation>guarda los cinco</translation>
    </message>
    <message>
        <source>hold die %1</source>
        <translation>guarda el dado %1</translation>
    </message>
    <message>
        <source>hold dice %1 and %2</source>
        <translation>guarda los dados %1 y %2</translation>
    </message>
    <message>
        <source>Hint: %1. Chance of winning the round: %2 percent.</source>
        <translation>Pista: %1. Probabilidad de ganar la ronda: %2 por ciento.</translation>
    </message>
    <message>
        <source>Hint: hold die %1</source>
        <translation>Pista: guarda el dado %1</translation>
    </message>
    <message>
        <source>The chance counts on %1 replying as the computer would.</source>
        <translation>La probabilidad supone que %1 responde como el ordenador.</translation>
    </message>
    <message>
        <source>YOU LEAD BY %1</source>
        <translation>GANAS POR %1</translation>
    </message>
    <message>
        <source>YOU TRAIL BY %1</source>
        <translation>PIERDES POR %1</translation>
    </message>
    <message>
        <source>MATCH %1%</source>
        <translation>PARTIDA %1&#xa0;%</translation>
    </message>
    <message>
        <source>SAFE: %1</source>
        <translation>SEGURO: %1</translation>
    </message>
    <message>
        <source>GAMBLE: %1</source>
        <translation>RIESGO: %1</translation>
    </message>
    <message>
        <source>Chance of winning the match: %1 percent.</source>
        <translation>Probabilidad de ganar la partida: %1 por ciento.</translation>
    </message>
    <message numerus="yes">
        <source>you lead by %n points</source>
        <translation>
            <numerusform>vas ganando por %n punto</numerusform>
            <numerusform>vas ganando por %n puntos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>you trail by %n points</source>
        <translation>
            <numerusform>vas perdiendo por %n punto</numerusform>
            <numerusform>vas perdiendo por %n puntos</numerusform>
        </translation>
    </message>
    <message>
        <source>Playing safe: %1.</source>
        <translation>Jugada segura: %1.</translation>
    </message>
    <message>
        <source>Taking a gamble: %1.</source>
        <translation>Jugada arriesgada: %1.</translation>
    </message>
    <message>
        <source>FOR THE MATCH</source>
        <translation>POR LA PARTIDA</translation>
    </message>
    <message>
        <source>it is best for the match</source>
        <translation>es lo mejor para la partida</translation>
    </message>
</context>
<context>
    <name>quorvane::HoldReview</name>
    <message>
        <source>throwing all five again</source>
        <translation>volver a tirar los cinco</translation>
    </message>
    <message>
        <source>holding all five</source>
        <translation>guardar los cinco</translation>
    </message>
    <message>
        <source>holding die %1</source>
        <translation>guardar el dado %1</translation>
    </message>
    <message>
        <source>holding dice %1 and %2</source>
        <translation>guardar los dados %1 y %2</translation>
    </message>
    <message>
        <source>BEST: HOLD %1, MATCH %2% NOT %3%</source>
        <translation>MEJOR: GUARDA %1, PARTIDA %2&#xa0;% NO %3&#xa0;%</translation>
    </message>
    <message>
        <source>Review: %1 was best, with a %2 percent chance of winning the match instead of %3.</source>
        <translation>Repaso: lo mejor era %1, con un %2 por ciento de probabilidad de ganar la partida en lugar de %3.</translation>
    </message>
    <message>
        <source>BEST HOLDS: %1 OF %2 - GAVE AWAY %3%</source>
        <translation>MEJORES JUGADAS: %1 DE %2 - PERDIDO %3&#xa0;%</translation>
    </message>
    <message numerus="yes">
        <source>your %n holds</source>
        <comment>the holds of the match; the review&apos;s count</comment>
        <translation>
            <numerusform>%n jugada</numerusform>
            <numerusform>%n jugadas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>together they gave away %1 percent of the chance of winning</source>
        <comment>counted by the holds of the match; %1 a percentage</comment>
        <translation>
            <numerusform>perdió un %1 por ciento de la probabilidad de ganar</numerusform>
            <numerusform>en total perdieron un %1 por ciento de la probabilidad de ganar</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Review of the match: %n of %1 were as good as the best; %2.</source>
        <comment>%n the holds as good as the best, %1 &quot;your 5 holds&quot;, %2 what they cost</comment>
        <translation>
            <numerusform>Repaso de la partida: %n de %1 fue tan buena como la mejor; %2.</numerusform>
            <numerusform>Repaso de la partida: %n de %1 fueron tan buenas como la mejor; %2.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>quorvane::Links</name>
    <message>
        <source>Could not open a new mail message to %1.
Please write to us from your own mail program.</source>
        <translation>No se pudo abrir un mensaje nuevo para %1.
Escríbenos desde tu propio programa de correo.</translation>
    </message>
    <message>
        <source>Could not open %1 in your web browser.</source>
        <translation>No se pudo abrir %1 en tu navegador web.</translation>
    </message>
</context>
<context>
    <name>quorvane::MainWindow</name>
    <message>
        <source>Game</source>
        <translation>Juego</translation>
    </message>
    <message>
        <source>New Game</source>
        <translation>Nueva partida</translation>
    </message>
    <message>
        <source>High Scores</source>
        <translation>Récords</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opciones</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>Instructions</source>
        <translation>Instrucciones</translation>
    </message>
    <message>
        <source>Support</source>
        <translation>Soporte</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Acerca de</translation>
    </message>
    <message>
        <source>Hint</source>
        <translation>Pista</translation>
    </message>
    <message>
        <source>Players...</source>
        <translation>Jugadores...</translation>
    </message>
    <message>
        <source>Review My Holds</source>
        <translation>Revisar mis jugadas</translation>
    </message>
</context>
<context>
    <name>quorvane::OptionsScreen</name>
    <message>
        <source>Options</source>
        <translation>Opciones</translation>
    </message>
    <message>
        <source>Sounds Off</source>
        <translation>Sin sonido</translation>
    </message>
    <message>
        <source>Sounds On</source>
        <translation>Con sonido</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
</context>
<context>
    <name>quorvane::PaceOptions</name>
    <message>
        <source>Brisk</source>
        <translation>Ágil</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>Rápido</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Brisk pace, twice as fast</source>
        <translation>Ritmo ágil, el doble de rápido</translation>
    </message>
    <message>
        <source>Fast pace, four times as fast</source>
        <translation>Ritmo rápido, cuatro veces más rápido</translation>
    </message>
    <message>
        <source>Normal pace</source>
        <translation>Ritmo normal</translation>
    </message>
    <message>
        <source>Pace</source>
        <translation>Ritmo</translation>
    </message>
    <message>
        <source>How fast the dice roll and the game moves on; kept for the next start</source>
        <translation>Lo rápido que ruedan los dados y avanza el juego; se guarda para la próxima vez</translation>
    </message>
</context>
<context>
    <name>quorvane::PlayersBox</name>
    <message>
        <source>Against the computer</source>
        <translation>Contra el ordenador</translation>
    </message>
    <message>
        <source>Two players</source>
        <translation>Dos jugadores</translation>
    </message>
    <message>
        <source>First player:</source>
        <translation>Primer jugador:</translation>
    </message>
    <message>
        <source>Second player:</source>
        <translation>Segundo jugador:</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Jugar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Who plays the new game?</source>
        <translation>¿Quién juega la nueva partida?</translation>
    </message>
</context>
<context>
    <name>quorvane::ScoresScreen</name>
    <message>
        <source>Row %1: empty</source>
        <translation>Fila %1: vacía</translation>
    </message>
    <message>
        <source>Row %1: %2, %3, %4</source>
        <translation>Fila %1: %2, %3, %4</translation>
    </message>
    <message>
        <source>Games Won :</source>
        <translation>Victorias:</translation>
    </message>
    <message>
        <source>Players :</source>
        <translation>Jugador:</translation>
    </message>
    <message>
        <source>PC :</source>
        <translation>PC:</translation>
    </message>
    <message>
        <source>High Scores :</source>
        <translation>Récords:</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Puntos</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Clear Scores</source>
        <translation>Borrar todo</translation>
    </message>
    <message>
        <source>Return</source>
        <translation>Volver</translation>
    </message>
    <message>
        <source>High scores</source>
        <translation>Récords</translation>
    </message>
    <message>
        <source>Your name</source>
        <translation>Tu nombre</translation>
    </message>
    <message>
        <source>Enters your name in the high scores</source>
        <translation>Apunta tu nombre en los récords</translation>
    </message>
    <message>
        <source>Empties the high-score table, once you have said yes</source>
        <translation>Vacía la tabla de récords, cuando hayas dicho que sí</translation>
    </message>
    <message>
        <source>Leaves the high scores</source>
        <translation>Sale de los récords</translation>
    </message>
    <message numerus="yes">
        <source>You have a New High Score of %1. Type your name then click OK.</source>
        <translation>
            <numerusform>¡%1 punto: entras en los récords! Escribe tu nombre y pulsa OK.</numerusform>
            <numerusform>¡%1 puntos: entras en los récords! Escribe tu nombre y pulsa OK.</numerusform>
        </translation>
    </message>
    <message>
        <source>Are you sure you want to clear all the scores ?</source>
        <translation>¿Seguro que quieres borrar todos los récords?</translation>
    </message>
    <message>
        <source>Games won by you: %1</source>
        <translation>Partidas ganadas por ti: %1</translation>
    </message>
    <message>
        <source>Games won by the PC: %1</source>
        <translation>Partidas ganadas por el PC: %1</translation>
    </message>
    <message>
        <source>The scores could not be read: %1. New scores will not be saved.</source>
        <translation>No se pudieron leer los récords: %1. Los nuevos récords no se guardarán.</translation>
    </message>
    <message>
        <source>The scores could not be saved: %1.</source>
        <translation>No se pudieron guardar los récords: %1.</translation>
    </message>
    <message numerus="yes">
        <source>%1 has a New High Score of %2. Type a name then click OK.</source>
        <translation>
            <numerusform>¡%2 punto de %1: entra en los récords! Escribe un nombre y pulsa OK.</numerusform>
            <numerusform>¡%2 puntos de %1: entra en los récords! Escribe un nombre y pulsa OK.</numerusform>
        </translation>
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
        <translation>Mesa de dados</translation>
    </message>
    <message>
        <source>High scores</source>
        <translation>Récords</translation>
    </message>
    <message>
        <source>Instructions</source>
        <translation>Instrucciones</translation>
    </message>
    <message>
        <source>About Quorvane</source>
        <translation>Acerca de Quorvane</translation>
    </message>
    <message>
        <source>Support</source>
        <translation>Soporte</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opciones</translation>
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
        <translation>Instrucciones</translation>
    </message>
    <message>
        <source>Play Game</source>
        <translation>Jugar</translation>
    </message>
    <message>
        <source>Scores</source>
        <translation>Récords</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Salir</translation>
    </message>
</context>
<context>
    <name>quorvane::SupportScreen</name>
    <message>
        <source>Support</source>
        <translation>Soporte</translation>
    </message>
    <message>
        <source>For All Support Questions</source>
        <translation>Para cualquier consulta</translation>
    </message>
    <message>
        <source>Email Us at</source>
        <translation>Escríbenos a</translation>
    </message>
    <message>
        <source>Or Visit Our Web Site at</source>
        <translation>O visita nuestra web</translation>
    </message>
    <message>
        <source>Return</source>
        <translation>Volver</translation>
    </message>
</context>
<context>
    <name>ScoreFile</name>
    <message>
        <source>the folder %1 belongs to someone else</source>
        <translation>la carpeta %1 pertenece a otra persona</translation>
    </message>
    <message>
        <source>the folder %1 can be changed by other users</source>
        <translation>otros usuarios pueden modificar la carpeta %1</translation>
    </message>
    <message>
        <source>the link %1 belongs to someone else</source>
        <translation>el enlace %1 pertenece a otra persona</translation>
    </message>
    <message>
        <source>it belongs to someone else</source>
        <translation>pertenece a otra persona</translation>
    </message>
    <message>
        <source>someone else changed the folder while the scores were being saved</source>
        <translation>otra persona modificó la carpeta mientras se guardaban los récords</translation>
    </message>
    <message>
        <source>the lock file %1 cannot be used: %2; remove it, then save again</source>
        <translation>no se puede usar el archivo de bloqueo %1: %2; elimínalo y vuelve a guardar</translation>
    </message>
    <message>
        <source>the lock file %1 belongs to another user; ask them or the administrator to remove it</source>
        <translation>el archivo de bloqueo %1 pertenece a otro usuario; pídele a él o al administrador que lo elimine</translation>
    </message>
    <message>
        <source>the folder %1 belongs to someone else (%2); the game keeps its files only in folders of your own</source>
        <translation>la carpeta %1 pertenece a otra persona (%2); el programa solo guarda sus archivos en carpetas tuyas</translation>
    </message>
    <message>
        <source>the folder %1 can be changed by other users (everyone); the game keeps its files only in folders of your own</source>
        <translation>otros usuarios pueden modificar la carpeta %1 (todos); el programa solo guarda sus archivos en carpetas tuyas</translation>
    </message>
    <message>
        <source>the folder %1 can be changed by other users (everyone); make it yours alone with: chmod o-w %1</source>
        <translation>otros usuarios pueden modificar la carpeta %1 (todos); hazla solo tuya con: chmod o-w %1</translation>
    </message>
    <message>
        <source>the folder %1 can be changed by other users (the group %2); the game keeps its files only in folders of your own</source>
        <translation>otros usuarios pueden modificar la carpeta %1 (el grupo %2); el programa solo guarda sus archivos en carpetas tuyas</translation>
    </message>
    <message>
        <source>the folder %1 can be changed by other users (the group %2), and a file of the game&apos;s belongs to one user; make the folder yours alone with: chmod g-w %1</source>
        <translation>otros usuarios pueden modificar la carpeta %1 (el grupo %2), y un archivo del programa pertenece a un solo usuario; haz la carpeta solo tuya con: chmod g-w %1</translation>
    </message>
    <message>
        <source>the link %1 belongs to someone else (%2); the game follows only links of your own</source>
        <translation>el enlace %1 pertenece a otra persona (%2); el programa solo sigue enlaces tuyos</translation>
    </message>
    <message>
        <source>your link leads to %1, which belongs to someone else (%2); each user keeps files of their own</source>
        <translation>tu enlace lleva a %1, que pertenece a otra persona (%2); cada usuario tiene sus propios archivos</translation>
    </message>
    <message>
        <source>the file %1 belongs to someone else (%2); each user keeps files of their own</source>
        <translation>el archivo %1 pertenece a otra persona (%2); cada usuario tiene sus propios archivos</translation>
    </message>
    <message>
        <source>the file %1 cannot be read (%2)</source>
        <translation>el archivo %1 no se puede leer (%2)</translation>
    </message>
    <message>
        <source>the lock file %1 belongs to another user (%2); ask them or the administrator to remove it, or keep your files in a folder of your own</source>
        <translation>el archivo de bloqueo %1 pertenece a otro usuario (%2); pídele a esa persona o al administrador que lo elimine, o guarda tus archivos en una carpeta tuya</translation>
    </message>
    <message>
        <source>the scores beside the program, %1, are not used: %2; the scores are kept in %3</source>
        <translation>los récords junto al programa, %1, no se usan: %2; los récords se guardan en %3</translation>
    </message>
</context>
</TS>
