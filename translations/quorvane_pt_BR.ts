<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>Match</name>
    <message>
        <source>A NINE</source>
        <comment>face</comment>
        <translation>UM NOVE</translation>
    </message>
    <message>
        <source>A TEN</source>
        <comment>face</comment>
        <translation>UM DEZ</translation>
    </message>
    <message>
        <source>A JACK</source>
        <comment>face</comment>
        <translation>UM VALETE</translation>
    </message>
    <message>
        <source>A QUEEN</source>
        <comment>face</comment>
        <translation>UMA DAMA</translation>
    </message>
    <message>
        <source>A KING</source>
        <comment>face</comment>
        <translation>UM REI</translation>
    </message>
    <message>
        <source>AN ACE</source>
        <comment>face</comment>
        <translation>UM ÁS</translation>
    </message>
    <message>
        <source>NINE</source>
        <comment>face name</comment>
        <translation>NOVE</translation>
    </message>
    <message>
        <source>TEN</source>
        <comment>face name</comment>
        <translation>DEZ</translation>
    </message>
    <message>
        <source>JACK</source>
        <comment>face name</comment>
        <translation>VALETE</translation>
    </message>
    <message>
        <source>QUEEN</source>
        <comment>face name</comment>
        <translation>DAMA</translation>
    </message>
    <message>
        <source>KING</source>
        <comment>face name</comment>
        <translation>REI</translation>
    </message>
    <message>
        <source>ACE</source>
        <comment>face name</comment>
        <translation>ÁS</translation>
    </message>
    <message>
        <source>*****    %1&apos;s  TURN    *****</source>
        <comment>a player&apos;s turn; %1 the name</comment>
        <translation>*****    VEZ DE %1    *****</translation>
    </message>
    <message>
        <source>%1 ROLLED %2</source>
        <comment>%1 a player&apos;s name, %2 a face</comment>
        <translation>%1 TIROU %2</translation>
    </message>
    <message>
        <source>%1&apos;S TURN</source>
        <comment>a player&apos;s throw in the throw-off; %1 the name</comment>
        <translation>VEZ DE %1</translation>
    </message>
    <message>
        <source>%1 WILL GO FIRST</source>
        <comment>%1 a player&apos;s name</comment>
        <translation>%1 COMEÇA</translation>
    </message>
    <message>
        <source>%1 THREW %2</source>
        <comment>%1 a player&apos;s name, %2 a hand</comment>
        <translation>%1 TIROU %2</translation>
    </message>
    <message>
        <source>%1 WINS THIS ROUND</source>
        <comment>%1 a player&apos;s name</comment>
        <translation>RODADA PARA %1</translation>
    </message>
    <message>
        <source>*****    %1  WINS    *****</source>
        <comment>%1 the name of the match&apos;s winner</comment>
        <translation>*****    %1 GANHOU    *****</translation>
    </message>
    <message>
        <source>FIVE OF A KIND</source>
        <comment>hand</comment>
        <translation>GENERAL</translation>
    </message>
    <message>
        <source>FOUR OF A KIND</source>
        <comment>hand</comment>
        <translation>UMA QUADRA</translation>
    </message>
    <message>
        <source>A FULL HOUSE</source>
        <comment>hand</comment>
        <translation>UM FULL HOUSE</translation>
    </message>
    <message>
        <source>A STRAIGHT</source>
        <comment>hand</comment>
        <translation>UMA SEQUÊNCIA</translation>
    </message>
    <message>
        <source>THREE OF A KIND</source>
        <comment>hand</comment>
        <translation>UMA TRINCA</translation>
    </message>
    <message>
        <source>TWO PAIRS</source>
        <comment>hand</comment>
        <translation>DOIS PARES</translation>
    </message>
    <message>
        <source>ONE PAIR</source>
        <comment>hand</comment>
        <translation>UM PAR</translation>
    </message>
    <message>
        <source>AN ACE</source>
        <comment>hand</comment>
        <translation>ÁS ALTO</translation>
    </message>
    <message>
        <source>PC WINS THIS ROUND</source>
        <translation>O PC GANHOU A RODADA</translation>
    </message>
    <message>
        <source>YOU WIN THIS ROUND</source>
        <translation>VOCÊ GANHOU A RODADA</translation>
    </message>
    <message>
        <source>DRAWN ROUND</source>
        <translation>RODADA EMPATADA</translation>
    </message>
    <message>
        <source>SCORE NO POINTS</source>
        <translation>NENHUM PONTO</translation>
    </message>
    <message>
        <source>*****     YOU  WIN     *****</source>
        <translation>*****   VOCÊ  GANHOU   *****</translation>
    </message>
    <message>
        <source>*****     PC  WINS     *****</source>
        <translation>*****   O  PC  GANHOU   *****</translation>
    </message>
    <message>
        <source>*****    DRAWN GAME    *****</source>
        <translation>***** PARTIDA EMPATADA *****</translation>
    </message>
    <message>
        <source>ROUND %1</source>
        <translation>RODADA %1</translation>
    </message>
    <message numerus="yes">
        <source>SCORE %1 POINTS</source>
        <translation>
            <numerusform>VALE %1 PONTO</numerusform>
            <numerusform>VALE %1 PONTOS</numerusform>
        </translation>
    </message>
    <message>
        <source>FIRST DICE ROLL</source>
        <translation>PRIMEIRA JOGADA</translation>
    </message>
    <message>
        <source>SECOND DICE ROLL</source>
        <translation>SEGUNDA JOGADA</translation>
    </message>
    <message>
        <source>YOU THREW %1</source>
        <translation>VOCÊ TIROU %1</translation>
    </message>
    <message>
        <source>PC THREW %1</source>
        <translation>O PC TIROU %1</translation>
    </message>
    <message>
        <source>LET&apos;S SEE WHO GOES FIRST</source>
        <translation>VAMOS VER QUEM COMEÇA</translation>
    </message>
    <message>
        <source>YOU ROLLED %1</source>
        <translation>VOCÊ TIROU %1</translation>
    </message>
    <message>
        <source>PC&apos;S TURN</source>
        <translation>VEZ DO PC</translation>
    </message>
    <message>
        <source>PC ROLLED %1</source>
        <translation>O PC TIROU %1</translation>
    </message>
    <message>
        <source>PC WILL GO FIRST</source>
        <translation>O PC COMEÇA</translation>
    </message>
    <message>
        <source>YOU MAY GO FIRST</source>
        <translation>VOCÊ COMEÇA</translation>
    </message>
    <message>
        <source>THE SAME - LET&apos;S TRY AGAIN</source>
        <translation>EMPATE - DE NOVO</translation>
    </message>
    <message>
        <source>*****    YOUR  TURN    *****</source>
        <translation>*****      SUA  VEZ      *****</translation>
    </message>
    <message>
        <source>*****    PC&apos;s  TURN    *****</source>
        <translation>*****     VEZ  DO  PC     *****</translation>
    </message>
    <message>
        <source>HOLDING NONE</source>
        <translation>NÃO MANTÉM NENHUM DADO</translation>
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
</context>
<context>
    <name>QPlatformTheme</name>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Sim</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Não</translation>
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
        <translation>rolando</translation>
    </message>
    <message>
        <source>, held</source>
        <translation>, mantido</translation>
    </message>
    <message>
        <source>You threw</source>
        <translation>Você tirou</translation>
    </message>
    <message>
        <source>PC threw</source>
        <translation>O PC tirou</translation>
    </message>
    <message>
        <source>five of a kind</source>
        <translation>general</translation>
    </message>
    <message>
        <source>four of a kind</source>
        <translation>uma quadra</translation>
    </message>
    <message>
        <source>a full house</source>
        <translation>um full house</translation>
    </message>
    <message>
        <source>a straight</source>
        <translation>uma sequência</translation>
    </message>
    <message>
        <source>three of a kind</source>
        <translation>uma trinca</translation>
    </message>
    <message>
        <source>two pairs</source>
        <translation>dois pares</translation>
    </message>
    <message>
        <source>one pair</source>
        <translation>um par</translation>
    </message>
    <message>
        <source>ace high</source>
        <translation>ás alto</translation>
    </message>
    <message>
        <source>Die %1, %2, %3</source>
        <translation>Dado %1, %2, %3</translation>
    </message>
    <message>
        <source>held</source>
        <translation>mantido</translation>
    </message>
    <message>
        <source>released</source>
        <translation>solto</translation>
    </message>
    <message>
        <source>you</source>
        <translation>você</translation>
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
        <translation>vazia</translation>
    </message>
    <message>
        <source>drawn</source>
        <translation>empatada</translation>
    </message>
    <message>
        <source>Round %1, %2: %3</source>
        <translation>Rodada %1, %2: %3</translation>
    </message>
    <message>
        <source>Round %1</source>
        <translation>Rodada %1</translation>
    </message>
    <message>
        <source>Dice table</source>
        <translation>Mesa de jogo</translation>
    </message>
    <message>
        <source>Space or Enter throws the dice, 1 to 5 hold and release a die, N or Enter go on to the next round or a new game</source>
        <translation>Espaço ou Enter joga os dados, as teclas de 1 a 5 mantêm e soltam um dado, N ou Enter passam para a próxima rodada ou para uma nova partida</translation>
    </message>
    <message>
        <source>Click or press %1 to hold or release it before the second throw</source>
        <translation>Clique ou pressione %1 para manter ou soltar o dado antes da segunda jogada</translation>
    </message>
    <message>
        <source>Click or press Space or Enter to throw when a throw is awaited</source>
        <translation>Clique ou pressione Espaço ou Enter para jogar os dados quando for a sua vez</translation>
    </message>
    <message>
        <source>Result line %1</source>
        <translation>Linha de resultado %1</translation>
    </message>
    <message>
        <source>Message line %1</source>
        <translation>Linha de mensagem %1</translation>
    </message>
    <message>
        <source>Click or press N or Enter to start a match</source>
        <translation>Clique ou pressione N ou Enter para começar uma partida</translation>
    </message>
    <message>
        <source>Click or press N or Enter to play the next round</source>
        <translation>Clique ou pressione N ou Enter para jogar a próxima rodada</translation>
    </message>
    <message>
        <source>Die %1 of the hand on result line %2</source>
        <translation>Dado %1 da mão na linha de resultado %2</translation>
    </message>
    <message>
        <source>Dice cup: click to throw</source>
        <translation>Copo de dados: clique para jogar</translation>
    </message>
    <message>
        <source>Dice cup</source>
        <translation>Copo de dados</translation>
    </message>
    <message>
        <source>Totals: you %1, PC %2</source>
        <translation>Totais: você %1, PC %2</translation>
    </message>
    <message>
        <source>%1 threw %2: %3</source>
        <comment>%1 a player&apos;s name, %2 the faces, %3 the hand</comment>
        <translation>%1 tirou %2: %3</translation>
    </message>
    <message>
        <source>Totals: %1 %2, %3 %4</source>
        <comment>two players&apos; names and totals</comment>
        <translation>Totais: %1 %2, %3 %4</translation>
    </message>
</context>
<context>
    <name>quorvane::AboutBox</name>
    <message>
        <source>Version %1.%2.%3</source>
        <translation>Versão %1.%2.%3</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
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
        <translation>Tem certeza de que quer começar uma nova partida?</translation>
    </message>
    <message>
        <source>Are you sure you want to leave %1  ?</source>
        <translation>Tem certeza de que quer sair do %1?</translation>
    </message>
</context>
<context>
    <name>quorvane::DiceTable</name>
    <message>
        <source>HELD</source>
        <translation>MANTIDO</translation>
    </message>
    <message>
        <source>Click on Dice to Hold and Cancel Hold.   When Finished -</source>
        <translation>Clique nos dados para manter ou soltar.   Depois -</translation>
    </message>
    <message>
        <source>Click on Dice Cup to Roll Dice</source>
        <translation>Clique no copo para jogar</translation>
    </message>
    <message>
        <source>Round</source>
        <translation>Rodada</translation>
    </message>
    <message>
        <source>YOU</source>
        <translation>Você</translation>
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
        <translation>Nova partida</translation>
    </message>
    <message>
        <source>Click for Next Round</source>
        <translation>Próxima rodada</translation>
    </message>
</context>
<context>
    <name>quorvane::HelpScreen</name>
    <message>
        <source>Return</source>
        <translation>Voltar</translation>
    </message>
</context>
<context>
    <name>quorvane::HintView</name>
    <message>
        <source>NONE</source>
        <translation>NENHUM</translation>
    </message>
    <message>
        <source>ALL</source>
        <translation>TODOS</translation>
    </message>
    <message>
        <source>HINT: HOLD %1 - WIN %2%</source>
        <translation>MANTER: %1 - VITÓRIA %2%</translation>
    </message>
    <message>
        <source>throw all five again</source>
        <translation>jogue os cinco dados de novo</translation>
    </message>
    <message>
        <source>hold all five</source>
        <translation>mantenha os cinco dados</translation>
    </message>
    <message>
        <source>hold die %1</source>
        <translation>mantenha o dado %1</translation>
    </message>
    <message>
        <source>hold dice %1 and %2</source>
        <translation>mantenha os dados %1 e %2</translation>
    </message>
    <message>
        <source>Hint: %1. Chance of winning the round: %2 percent.</source>
        <translation>Dica: %1. Chance de ganhar a rodada: %2 por cento.</translation>
    </message>
    <message>
        <source>Hint: hold die %1</source>
        <translation>Dica: mantenha o dado %1</translation>
    </message>
    <message>
        <source>The chance counts on %1 replying as the computer would.</source>
        <translation>O cálculo supõe que %1 responda como o computador.</translation>
    </message>
    <message>
        <source>YOU LEAD BY %1</source>
        <translation>NA FRENTE POR %1</translation>
    </message>
    <message>
        <source>YOU TRAIL BY %1</source>
        <translation>ATRÁS POR %1</translation>
    </message>
    <message>
        <source>MATCH %1%</source>
        <translation>PARTIDA %1%</translation>
    </message>
    <message>
        <source>SAFE: %1</source>
        <translation>SEGURO: %1</translation>
    </message>
    <message>
        <source>GAMBLE: %1</source>
        <translation>RISCO: %1</translation>
    </message>
    <message>
        <source>Chance of winning the match: %1 percent.</source>
        <translation>Chance de vencer a partida: %1 por cento.</translation>
    </message>
    <message numerus="yes">
        <source>you lead by %n points</source>
        <translation>
            <numerusform>você está na frente por %n ponto</numerusform>
            <numerusform>você está na frente por %n pontos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>you trail by %n points</source>
        <translation>
            <numerusform>você está atrás por %n ponto</numerusform>
            <numerusform>você está atrás por %n pontos</numerusform>
        </translation>
    </message>
    <message>
        <source>Playing safe: %1.</source>
        <translation>Jogando no seguro: %1.</translation>
    </message>
    <message>
        <source>Taking a gamble: %1.</source>
        <translation>Arriscando: %1.</translation>
    </message>
    <message>
        <source>FOR THE MATCH</source>
        <translation>PELA PARTIDA</translation>
    </message>
    <message>
        <source>it is best for the match</source>
        <translation>é o melhor para a partida</translation>
    </message>
</context>
<context>
    <name>quorvane::Links</name>
    <message>
        <source>Could not open a new mail message to %1.
Please write to us from your own mail program.</source>
        <translation>Não foi possível abrir uma nova mensagem de e-mail para %1.
Escreva para nós pelo seu próprio programa de e-mail.</translation>
    </message>
    <message>
        <source>Could not open %1 in your web browser.</source>
        <translation>Não foi possível abrir %1 no navegador.</translation>
    </message>
</context>
<context>
    <name>quorvane::MainWindow</name>
    <message>
        <source>Game</source>
        <translation>Jogo</translation>
    </message>
    <message>
        <source>New Game</source>
        <translation>Nova partida</translation>
    </message>
    <message>
        <source>High Scores</source>
        <translation>Ranking</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opções</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Sair</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ajuda</translation>
    </message>
    <message>
        <source>Instructions</source>
        <translation>Instruções</translation>
    </message>
    <message>
        <source>Support</source>
        <translation>Suporte</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Sobre o Quorvane</translation>
    </message>
    <message>
        <source>Hint</source>
        <translation>Dica</translation>
    </message>
    <message>
        <source>Players...</source>
        <translation>Jogadores...</translation>
    </message>
    <message>
        <source>Review My Holds</source>
        <translation>Revisar minhas escolhas</translation>
    </message>
</context>
<context>
    <name>quorvane::OptionsScreen</name>
    <message>
        <source>Options</source>
        <translation>Opções</translation>
    </message>
    <message>
        <source>Sounds Off</source>
        <translation>Sem som</translation>
    </message>
    <message>
        <source>Sounds On</source>
        <translation>Com som</translation>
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
        <translation>Ligeiro</translation>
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
        <translation>Ritmo ligeiro, duas vezes mais rápido</translation>
    </message>
    <message>
        <source>Fast pace, four times as fast</source>
        <translation>Ritmo rápido, quatro vezes mais rápido</translation>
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
        <translation>A velocidade com que os dados rolam e a partida avança; vale também para a próxima vez</translation>
    </message>
</context>
<context>
    <name>quorvane::PlayersBox</name>
    <message>
        <source>Against the computer</source>
        <translation>Contra o computador</translation>
    </message>
    <message>
        <source>Two players</source>
        <translation>Dois jogadores</translation>
    </message>
    <message>
        <source>First player:</source>
        <translation>Primeiro jogador:</translation>
    </message>
    <message>
        <source>Second player:</source>
        <translation>Segundo jogador:</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Jogar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Who plays the new game?</source>
        <translation>Quem joga a nova partida?</translation>
    </message>
</context>
<context>
    <name>quorvane::ScoresScreen</name>
    <message>
        <source>Row %1: empty</source>
        <translation>Linha %1: vazia</translation>
    </message>
    <message>
        <source>Row %1: %2, %3, %4</source>
        <translation>Linha %1: %2, %3, %4</translation>
    </message>
    <message>
        <source>The scores could not be read: %1. New scores will not be saved.</source>
        <translation>Não foi possível ler o ranking: %1. As novas pontuações não serão salvas.</translation>
    </message>
    <message>
        <source>Games Won :</source>
        <translation>Vitórias:</translation>
    </message>
    <message>
        <source>Players :</source>
        <translation>Você:</translation>
    </message>
    <message>
        <source>PC :</source>
        <translation>PC:</translation>
    </message>
    <message>
        <source>High Scores :</source>
        <translation>Ranking:</translation>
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
        <translation>Pontos</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Clear Scores</source>
        <translation>Limpar tudo</translation>
    </message>
    <message>
        <source>Return</source>
        <translation>Voltar</translation>
    </message>
    <message>
        <source>High scores</source>
        <translation>Ranking</translation>
    </message>
    <message>
        <source>Your name</source>
        <translation>Seu nome</translation>
    </message>
    <message>
        <source>Enters your name in the high scores</source>
        <translation>Coloca seu nome no ranking</translation>
    </message>
    <message>
        <source>Empties the high-score table, once you have said yes</source>
        <translation>Esvazia o ranking, depois que você confirmar</translation>
    </message>
    <message>
        <source>Leaves the high scores</source>
        <translation>Fecha o ranking</translation>
    </message>
    <message numerus="yes">
        <source>You have a New High Score of %1. Type your name then click OK.</source>
        <translation>
            <numerusform>Seu %1 ponto está no ranking. Digite seu nome e clique em OK.</numerusform>
            <numerusform>Seus %1 pontos estão no ranking. Digite seu nome e clique em OK.</numerusform>
        </translation>
    </message>
    <message>
        <source>Are you sure you want to clear all the scores ?</source>
        <translation>Tem certeza de que quer limpar todo o ranking?</translation>
    </message>
    <message>
        <source>The scores could not be saved: %1.</source>
        <translation>Não foi possível salvar o ranking: %1.</translation>
    </message>
    <message numerus="yes">
        <source>%1 has a New High Score of %2. Type a name then click OK.</source>
        <translation>
            <numerusform>O %2 ponto de %1 entra no ranking. Digite um nome e clique em OK.</numerusform>
            <numerusform>Os %2 pontos de %1 entram no ranking. Digite um nome e clique em OK.</numerusform>
        </translation>
    </message>
    <message>
        <source>Games won by you: %1</source>
        <translation>Partidas ganhas por você: %1</translation>
    </message>
    <message>
        <source>Games won by the PC: %1</source>
        <translation>Partidas ganhas pelo PC: %1</translation>
    </message>
    <message>
        <source>Note: %1.</source>
        <translation>Observação: %1.</translation>
    </message>
</context>
<context>
    <name>quorvane::ScreenHost</name>
    <message>
        <source>Dice table</source>
        <translation>Mesa de jogo</translation>
    </message>
    <message>
        <source>High scores</source>
        <translation>Ranking</translation>
    </message>
    <message>
        <source>Instructions</source>
        <translation>Instruções</translation>
    </message>
    <message>
        <source>About Quorvane</source>
        <translation>Sobre o Quorvane</translation>
    </message>
    <message>
        <source>Support</source>
        <translation>Suporte</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opções</translation>
    </message>
</context>
<context>
    <name>quorvane::TitleScreen</name>
    <message>
        <source>presents</source>
        <translation>apresenta</translation>
    </message>
    <message>
        <source>Instructions</source>
        <translation>Instruções</translation>
    </message>
    <message>
        <source>Play Game</source>
        <translation>Jogar</translation>
    </message>
    <message>
        <source>Scores</source>
        <translation>Ranking</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Sair</translation>
    </message>
</context>
<context>
    <name>quorvane::SupportScreen</name>
    <message>
        <source>Support</source>
        <translation>Suporte</translation>
    </message>
    <message>
        <source>For All Support Questions</source>
        <translation>Para qualquer dúvida</translation>
    </message>
    <message>
        <source>Email Us at</source>
        <translation>Escreva para</translation>
    </message>
    <message>
        <source>Or Visit Our Web Site at</source>
        <translation>Ou visite nosso site</translation>
    </message>
    <message>
        <source>Return</source>
        <translation>Voltar</translation>
    </message>
</context>
<context>
    <name>ScoreFile</name>
    <message>
        <source>the folder %1 belongs to someone else</source>
        <translation>a pasta %1 pertence a outra pessoa</translation>
    </message>
    <message>
        <source>the folder %1 can be changed by other users</source>
        <translation>a pasta %1 pode ser alterada por outros usuários</translation>
    </message>
    <message>
        <source>the link %1 belongs to someone else</source>
        <translation>o link %1 pertence a outra pessoa</translation>
    </message>
    <message>
        <source>it belongs to someone else</source>
        <translation>pertence a outra pessoa</translation>
    </message>
    <message>
        <source>someone else changed the folder while the scores were being saved</source>
        <translation>outra pessoa alterou a pasta enquanto os pontos eram salvos</translation>
    </message>
    <message>
        <source>the lock file %1 cannot be used: %2; remove it, then save again</source>
        <translation>o arquivo de trava %1 não pode ser usado: %2; apague-o e salve de novo</translation>
    </message>
    <message>
        <source>the lock file %1 belongs to another user; ask them or the administrator to remove it</source>
        <translation>o arquivo de trava %1 pertence a outro usuário; peça a ele ou ao administrador que o apague</translation>
    </message>
    <message>
        <source>the folder %1 belongs to someone else (%2); the game keeps its files only in folders of your own</source>
        <translation>a pasta %1 pertence a outra pessoa (%2); o programa só guarda os arquivos dele em pastas suas</translation>
    </message>
    <message>
        <source>the folder %1 can be changed by other users (everyone); the game keeps its files only in folders of your own</source>
        <translation>a pasta %1 pode ser alterada por outros usuários (todos); o programa só guarda os arquivos dele em pastas suas</translation>
    </message>
    <message>
        <source>the folder %1 can be changed by other users (everyone); make it yours alone with: chmod o-w %1</source>
        <translation>a pasta %1 pode ser alterada por outros usuários (todos); deixe-a só sua com: chmod o-w %1</translation>
    </message>
    <message>
        <source>the folder %1 can be changed by other users (the group %2); the game keeps its files only in folders of your own</source>
        <translation>a pasta %1 pode ser alterada por outros usuários (o grupo %2); o programa só guarda os arquivos dele em pastas suas</translation>
    </message>
    <message>
        <source>the folder %1 can be changed by other users (the group %2), and a file of the game&apos;s belongs to one user; make the folder yours alone with: chmod g-w %1</source>
        <translation>a pasta %1 pode ser alterada por outros usuários (o grupo %2), e um arquivo do programa pertence a um só usuário; deixe a pasta só sua com: chmod g-w %1</translation>
    </message>
    <message>
        <source>the link %1 belongs to someone else (%2); the game follows only links of your own</source>
        <translation>o link %1 pertence a outra pessoa (%2); o programa só segue links seus</translation>
    </message>
    <message>
        <source>your link leads to %1, which belongs to someone else (%2); each user keeps files of their own</source>
        <translation>seu link leva a %1, que pertence a outra pessoa (%2); cada usuário tem os próprios arquivos</translation>
    </message>
    <message>
        <source>the file %1 belongs to someone else (%2); each user keeps files of their own</source>
        <translation>o arquivo %1 pertence a outra pessoa (%2); cada usuário tem os próprios arquivos</translation>
    </message>
    <message>
        <source>the file %1 cannot be read (%2)</source>
        <translation>o arquivo %1 não pode ser lido (%2)</translation>
    </message>
    <message>
        <source>the lock file %1 belongs to another user (%2); ask them or the administrator to remove it, or keep your files in a folder of your own</source>
        <translation>o arquivo de trava %1 pertence a outro usuário (%2); peça a essa pessoa ou ao administrador que o apague, ou guarde seus arquivos numa pasta sua</translation>
    </message>
    <message>
        <source>the scores beside the program, %1, are not used: %2; the scores are kept in %3</source>
        <translation>o ranking ao lado do programa, %1, não é usado: %2; o ranking fica salvo em %3</translation>
    </message>
</context>
<context>
    <name>quorvane::HoldReview</name>
    <message>
        <source>throwing all five again</source>
        <translation>jogar os cinco de novo</translation>
    </message>
    <message>
        <source>holding all five</source>
        <translation>manter os cinco</translation>
    </message>
    <message>
        <source>holding die %1</source>
        <translation>manter o dado %1</translation>
    </message>
    <message>
        <source>holding dice %1 and %2</source>
        <translation>manter os dados %1 e %2</translation>
    </message>
    <message>
        <source>BEST: HOLD %1, MATCH %2% NOT %3%</source>
        <translation>MELHOR: MANTER %1, PARTIDA %2% E NÃO %3%</translation>
    </message>
    <message>
        <source>Review: %1 was best, with a %2 percent chance of winning the match instead of %3.</source>
        <translation>Revisão: o melhor era %1, com %2 por cento de chance de vencer a partida em vez de %3.</translation>
    </message>
    <message>
        <source>BEST HOLDS: %1 OF %2 - GAVE AWAY %3%</source>
        <translation>MELHORES ESCOLHAS: %1 DE %2 - PERDEU %3%</translation>
    </message>
    <message numerus="yes">
        <source>your %n holds</source>
        <comment>the holds of the match; the review&apos;s count</comment>
        <translation>
            <numerusform>%n escolha</numerusform>
            <numerusform>%n escolhas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>together they gave away %1 percent of the chance of winning</source>
        <comment>counted by the holds of the match; %1 a percentage</comment>
        <translation>
            <numerusform>ela deixou escapar %1 por cento da chance de vencer</numerusform>
            <numerusform>juntas, deixaram escapar %1 por cento da chance de vencer</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Review of the match: %n of %1 were as good as the best; %2.</source>
        <comment>%n the holds as good as the best, %1 &quot;your 5 holds&quot;, %2 what they cost</comment>
        <translation>
            <numerusform>Revisão da partida: %n de %1 foi tão boa quanto a melhor; %2.</numerusform>
            <numerusform>Revisão da partida: %n de %1 foram tão boas quanto a melhor; %2.</numerusform>
        </translation>
    </message>
</context>
</TS>
