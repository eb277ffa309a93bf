<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>Board</name>
    <message>
        <source>Blue pad</source>
        <translation>Botão azul</translation>
    </message>
    <message>
        <source>Yellow pad</source>
        <translation>Botão amarelo</translation>
    </message>
    <message>
        <source>Green pad</source>
        <translation>Botão verde</translation>
    </message>
    <message>
        <source>Red pad</source>
        <translation>Botão vermelho</translation>
    </message>
    <message>
        <source>%1: %2 or keypad %3</source>
        <comment>pad tool tip: the pad&apos;s name, its letter key, its keypad key</comment>
        <translation>%1: %2 ou teclado numérico %3</translation>
    </message>
    <message>
        <source>Happy face</source>
        <translation>Rosto feliz</translation>
    </message>
    <message>
        <source>Sad face</source>
        <translation>Rosto triste</translation>
    </message>
    <message>
        <source>Neutral face</source>
        <translation>Rosto neutro</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Iniciar</translation>
    </message>
    <message>
        <source>Level 1</source>
        <translation>Nível 1</translation>
    </message>
    <message>
        <source>Level 2</source>
        <translation>Nível 2</translation>
    </message>
    <message>
        <source>Level 3</source>
        <translation>Nível 3</translation>
    </message>
    <message>
        <source>Level 4</source>
        <translation>Nível 4</translation>
    </message>
    <message>
        <source>Game 1</source>
        <translation>Jogo 1</translation>
    </message>
    <message>
        <source>Game 2</source>
        <translation>Jogo 2</translation>
    </message>
    <message>
        <source>Game 3</source>
        <translation>Jogo 3</translation>
    </message>
    <message>
        <source>Start or stop a game: Return</source>
        <translation>Iniciar ou parar uma partida: Enter</translation>
    </message>
    <message>
        <source>%1: Tab to it, then Space</source>
        <comment>selector tool tip: the selector&apos;s name</comment>
        <translation>%1: chegue com Tab e aperte Espaço</translation>
    </message>
    <message>
        <source>Help</source>
        <comment>the help icon, as a screen reader says it</comment>
        <translation>Ajuda</translation>
    </message>
    <message>
        <source>Info</source>
        <comment>the info icon, as a screen reader says it</comment>
        <translation>Informações</translation>
    </message>
    <message>
        <source>info (help: F1)</source>
        <comment>the help icon&apos;s tool tip</comment>
        <translation>informações (ajuda: F1)</translation>
    </message>
    <message>
        <source>info (Tab to it, then Space)</source>
        <comment>the info icon&apos;s tool tip</comment>
        <translation>informações (chegue com Tab e aperte Espaço)</translation>
    </message>
    <message>
        <source>START</source>
        <comment>board label above the start button: capitals, short</comment>
        <translation>INICIAR</translation>
    </message>
    <message>
        <source>GAME</source>
        <comment>board label above the game selectors 1 2 3: capitals, short</comment>
        <translation>JOGO</translation>
    </message>
    <message>
        <source>LEVEL</source>
        <comment>board label above the level selectors 1 2 3 4: capitals, short</comment>
        <translation>NÍVEL</translation>
    </message>
    <message>
        <source>Key %1</source>
        <comment>a pad&apos;s description: its letter key</comment>
        <translation>Tecla %1</translation>
    </message>
    <message numerus="yes">
        <source>%n colours in game 1</source>
        <comment>a level selector&apos;s description: the colours to repeat in game 1</comment>
        <translation>
            <numerusform>%n cor no jogo 1</numerusform>
            <numerusform>%n cores no jogo 1</numerusform>
        </translation>
    </message>
    <message>
        <source>Starts or stops a game, Return</source>
        <comment>START&apos;s description</comment>
        <translation>Inicia ou para uma partida, Enter</translation>
    </message>
    <message>
        <source>One player repeats the sequence</source>
        <comment>game 1&apos;s description</comment>
        <translation>Um jogador repete a sequência</translation>
    </message>
    <message>
        <source>Each player repeats the sequence and adds a colour</source>
        <comment>game 2&apos;s description</comment>
        <translation>Cada jogador repete a sequência e acrescenta uma cor</translation>
    </message>
    <message>
        <source>Two to four players, a colour each</source>
        <comment>game 3&apos;s description</comment>
        <translation>De dois a quatro jogadores, uma cor para cada um</translation>
    </message>
    <message>
        <source>Blue</source>
        <comment>a game 3 player&apos;s colour in an announcement</comment>
        <translation>O azul</translation>
    </message>
    <message>
        <source>Yellow</source>
        <comment>a game 3 player&apos;s colour in an announcement</comment>
        <translation>O amarelo</translation>
    </message>
    <message>
        <source>Green</source>
        <comment>a game 3 player&apos;s colour in an announcement</comment>
        <translation>O verde</translation>
    </message>
    <message>
        <source>Red</source>
        <comment>a game 3 player&apos;s colour in an announcement</comment>
        <translation>O vermelho</translation>
    </message>
    <message>
        <source>Best score for game %1: 1 colour.</source>
        <comment>said after a game&apos;s outcome: a new best score of one colour</comment>
        <translation>Melhor pontuação do jogo %1: 1 cor.</translation>
    </message>
    <message numerus="yes">
        <source>Best score for game %1: %n colours.</source>
        <comment>said after a game&apos;s outcome: the new best score</comment>
        <translation>
            <numerusform>Melhor pontuação do jogo %1: %n cor.</numerusform>
            <numerusform>Melhor pontuação do jogo %1: %n cores.</numerusform>
        </translation>
    </message>
    <message>
        <source>Whole sequence repeated.</source>
        <comment>said when game 3 ends with the whole sequence repeated</comment>
        <translation>Sequência inteira repetida.</translation>
    </message>
    <message>
        <source>You won.</source>
        <comment>said when game 1 or 2 is won</comment>
        <translation>Você venceu!</translation>
    </message>
    <message>
        <source>Too late, game over.</source>
        <comment>said when a game is lost by the five seconds&apos; wait</comment>
        <translation>Tarde demais, fim de jogo.</translation>
    </message>
    <message>
        <source>Wrong colour, game over.</source>
        <comment>said when a game is lost by a wrong colour</comment>
        <translation>Cor errada, fim de jogo.</translation>
    </message>
    <message>
        <source>%1 out, too late.</source>
        <comment>said when a game 3 player is out: the player&apos;s colour</comment>
        <translation>%1 está fora, tarde demais.</translation>
    </message>
    <message>
        <source>%1 out, wrong colour.</source>
        <comment>said when a game 3 player is out: the player&apos;s colour</comment>
        <translation>%1 está fora, cor errada.</translation>
    </message>
    <message>
        <source>%1 wins.</source>
        <comment>said when game 3 ends: the last player&apos;s colour</comment>
        <translation>%1 vence.</translation>
    </message>
    <message>
        <source>Level 4, levels 1 to 3 unavailable.</source>
        <comment>said when game 2 is chosen, which plays at level 4 only</comment>
        <translation>Nível 4, níveis 1 a 3 indisponíveis.</translation>
    </message>
    <message>
        <source>Levels 1 to 4 available.</source>
        <comment>said when game 1 or 3 is chosen again after game 2</comment>
        <translation>Níveis 1 a 4 disponíveis.</translation>
    </message>
    <message>
        <source>Rules of the three games, F1</source>
        <comment>the help icon&apos;s description, said after its name</comment>
        <translation>Regras dos três jogos, F1</translation>
    </message>
    <message>
        <source>Best scores and links</source>
        <comment>the info icon&apos;s description, said after its name</comment>
        <translation>Melhores pontuações e links</translation>
    </message>
</context>
<context>
    <name>Desktop</name>
    <message>
        <source>Memory Game</source>
        <translation>Jogo de memória</translation>
    </message>
    <message>
        <source>Repeat a growing sequence of lights and tones on four coloured pads</source>
        <translation>Repita uma sequência crescente de luzes e sons em quatro botões coloridos</translation>
    </message>
    <message>
        <source>memory;colors;colours;sequence;tones;lights;pads;</source>
        <translation>memória;cores;sequência;sons;luzes;botões;</translation>
    </message>
    <message>
        <source>Memory game of lights and tones on four coloured pads</source>
        <translation>Jogo de memória com luzes e sons em quatro botões coloridos</translation>
    </message>
    <message>
        <source>Korvala trains visual and audio memory. The board has four coloured pads, blue, yellow, green and red, each with its own tone. The computer lights the pads one after the other and the players repeat the colours by clicking the pads, with five seconds for each colour. A face in the middle of the board smiles at a win and frowns at a mistake.</source>
        <translation>Korvala treina a memória visual e auditiva. O tabuleiro tem quatro botões coloridos, azul, amarelo, verde e vermelho, cada um com o seu som. O computador acende os botões um depois do outro e os jogadores repetem as cores clicando nos botões, com cinco segundos para cada cor. Um rosto no meio do tabuleiro sorri quando você ganha e fica bravo quando você erra.</translation>
    </message>
    <message>
        <source>Three games are on offer:</source>
        <translation>São três jogos:</translation>
    </message>
    <message>
        <source>Game 1: one player repeats a sequence that grows by one colour per turn, up to 8, 14, 20 or 31 colours depending on the level, played faster as it grows.</source>
        <translation>Jogo 1: uma pessoa repete uma sequência que cresce uma cor a cada rodada, até 8, 14, 20 ou 31 cores conforme o nível, cada vez mais rápida.</translation>
    </message>
    <message>
        <source>Game 2: the computer gives the first colour only; each player repeats the sequence and adds a colour of their own.</source>
        <translation>Jogo 2: o computador dá só a primeira cor; cada pessoa repete a sequência e acrescenta uma cor sua.</translation>
    </message>
    <message>
        <source>Game 3: each player owns a colour; a missed or late colour is out, and the last colour left wins.</source>
        <translation>Jogo 3: cada pessoa tem a sua cor; uma cor esquecida ou atrasada é eliminada, e ganha a última cor que sobrar.</translation>
    </message>
    <message>
        <source>The best score of each game is kept between runs.</source>
        <translation>A melhor pontuação de cada jogo fica guardada de uma vez para outra.</translation>
    </message>
</context>
<context>
    <name>Dialogs</name>
    <message>
        <source>LTR</source>
        <comment>the direction the language is written in: RTL for right to left, else LTR</comment>
        <translation>LTR</translation>
    </message>
</context>
<context>
    <name>Help</name>
    <message>
        <source>Korvala is a memory game of colours and tones for your desktop: 
the board lights its coloured pads and sounds their tones one after 
another, and you repeat them in the same order.</source>
        <translation>Korvala é um jogo de memória com cores e sons para o seu computador: o tabuleiro acende os seus botões coloridos e toca os sons deles um depois do outro, e você os repete na mesma ordem.</translation>
    </message>
    <message>
        <source>This program will train your visual memory and your audio memory.
Each game starts when clicking the START button.</source>
        <translation>Este jogo treina a sua memória visual e a sua memória auditiva. Cada partida começa quando você clica no botão INICIAR.</translation>
    </message>
    <message>
        <source>Game selector to 1. One player plays.
The purpose is to make the user replay the sequence played by 
the computer. </source>
        <translation>Seletor de jogo no 1. Uma pessoa joga sozinha. O objetivo é repetir a sequência tocada pelo computador.</translation>
    </message>
    <message>
        <source>Korvala starts with just one colour. Repeat that color by 
clicking it.
Then Korvala replays this first color and adds one.
Repeat these 2 colors in order.
Then Korvala will duplicate these 2 first colors and add one.
Continue playing as long as you can repeat each sequence of 
colors correctly. </source>
        <translation>Korvala começa com uma cor só. Repita essa cor clicando nela. Depois Korvala toca de novo essa primeira cor e acrescenta outra. Repita essas 2 cores na ordem. Então Korvala toca as 2 primeiras cores e acrescenta mais uma. Continue jogando enquanto conseguir repetir cada sequência sem errar.</translation>
    </message>
    <message>
        <source>The full length of the sequence is 8 colours at level 1,  14 colours 
at level 2, 20 colours at level 3 and 31 colours at level 4.
After 5th, 9th and 13th colour, Korvala increases speed.</source>
        <translation>A sequência completa tem 8 cores no nível 1, 14 no nível 2, 20 no nível 3 e 31 no nível 4. Depois da 5ª, da 9ª e da 13ª cor, Korvala fica mais rápido.</translation>
    </message>
    <message>
        <source>When replaying the current sequence, the player is given a time 
delay of 5 seconds between clicking each colour.</source>
        <translation>Ao repetir a sequência, você tem 5 segundos para clicar em cada cor.</translation>
    </message>
    <message>
        <source>You succeed when you replay exactly  the full sequence at a 
given level with no error.
You loose when you click a false colour or if you wait beyond the 
time delay between two successive colours.</source>
        <translation>Você ganha quando repete a sequência inteira do nível escolhido sem nenhum erro. Você perde se clicar numa cor errada ou se esperar mais do que o tempo permitido entre duas cores.</translation>
    </message>
    <message>
        <source>Game selector to 2. Level is automatically switched to 4.
One or more players can play together.
The purpose is to create a longer and longer sequence of colors 
until a maximum of 31.</source>
        <translation>Seletor de jogo no 2. O nível passa sozinho para 4. Uma ou mais pessoas podem jogar juntas. O objetivo é formar uma sequência de cores cada vez mais longa, até 31.</translation>
    </message>
    <message>
        <source>Korvala ONLY gives the first color of the sequence.
Then the first player repeats that color and adds one.
The next player repeats the 2 first colors and adds one.
Each player continues repeating the last sequence and adds one.
The player who fails to repeat correctly the last sequence is 
eliminated.
Then restarts the game with the remaining players.
The last player left in the game wins.
If a player succeeds in repeating the longest sequence of 31 
colors, he is also the winner.</source>
        <translation>Korvala dá SÓ a primeira cor da sequência. A primeira pessoa a repete e acrescenta outra. A seguinte repete as 2 primeiras cores e acrescenta uma. Assim, cada uma na sua vez repete a sequência inteira e acrescenta uma cor. Quem erra ao repetir a sequência é eliminado. A partida recomeça então com quem sobrou. Ganha a última pessoa que ficar no jogo. Quem conseguir repetir a sequência mais longa, de 31 cores, também ganha.</translation>
    </message>
    <message>
        <source>Playing alone is obviously possible but the game will be less 
attractive as far as your can create a very repetitive sequence of 
colors.
But ... even with a repetitive sequence maybe you will get some 
difficulty to reach the maximum of 31 colors.</source>
        <translation>Claro que dá para jogar sozinho, mas o jogo fica menos interessante, porque você pode inventar uma sequência muito repetitiva. Mas… mesmo com uma sequência repetitiva, chegar a 31 cores não é tão fácil!</translation>
    </message>
    <message>
        <source>As in game 1, each player is given a time delay of 5 seconds to 
repeat each color of the last sequence.</source>
        <translation>Como no jogo 1, cada pessoa tem 5 segundos para repetir cada cor da sequência.</translation>
    </message>
    <message>
        <source>Game selector to 3. Level is automatically switched to 4.
Two, three or four players can play together.
The longest sequence is 31.
Each player chooses a color and click ONLY that color.
Play like in game 1 except that each player clicks its chosen color 
in the right order.</source>
        <translation>Seletor de jogo no 3. O nível passa sozinho para 4. Duas, três ou quatro pessoas podem jogar juntas. A sequência mais longa tem 31 cores. Cada pessoa escolhe uma cor e clica SÓ nessa cor. Joga-se como no jogo 1, só que cada pessoa clica na sua cor no momento certo da sequência.</translation>
    </message>
    <message>
        <source>If a player fails to click his color in the proper sequence, he is 
eliminated and his color is also eliminated.
Also, if a player waits more than 5 seconds to click, he is 
eliminated.
Then Korvala starts a new sequence with the remaining 
colors.</source>
        <translation>Quem não clicar na sua cor no momento certo é eliminado, e a sua cor também. Quem esperar mais de 5 segundos para clicar também é eliminado. Então Korvala começa uma sequência nova com as cores que sobraram.</translation>
    </message>
    <message>
        <source>The last color and last player in the game is the winner !</source>
        <translation>Ganha a última cor no jogo, junto com quem a joga!</translation>
    </message>
    <message>
        <source>If the case of three players, start the game normally but DON&apos;T 
ANSWER to the first color played by Korvala.
This color will be eliminated and the three players play with the 
three remaining colors.</source>
        <translation>Com três pessoas, comecem a partida normalmente, mas NÃO RESPONDAM à primeira cor tocada por Korvala. Essa cor é eliminada, e as três pessoas jogam com as três cores que sobraram.</translation>
    </message>
    <message>
        <source>If the case of two players, each player chooses two colors to play 
with them. If one of his color is elimanated, he continues playing 
with his second color.</source>
        <translation>Com duas pessoas, cada uma escolhe duas cores e joga com as duas. Se uma delas for eliminada, continua jogando com a outra.</translation>
    </message>
    <message>
        <source>Enjoy the game.</source>
        <translation>Divirta-se!</translation>
    </message>
    <message>
        <source>Game %1 :</source>
        <comment>a game&apos;s heading in the help text</comment>
        <translation>Jogo %1:</translation>
    </message>
</context>
<context>
    <name>Info</name>
    <message>
        <source>by %1</source>
        <comment>the author credit: the author&apos;s name</comment>
        <translation>por %1</translation>
    </message>
    <message>
        <source>%1 Group : Zendrik Software</source>
        <comment>the group&apos;s heading: the hosting service&apos;s name</comment>
        <translation>Grupo %1: Zendrik Software</translation>
    </message>
    <message>
        <source>Best scores</source>
        <translation>Melhores pontuações</translation>
    </message>
    <message>
        <source>Game %1 :</source>
        <comment>a game&apos;s best score follows</comment>
        <translation>Jogo %1:</translation>
    </message>
    <message numerus="yes">
        <source>%n colors</source>
        <comment>a best score: the number of colours repeated</comment>
        <translation>
            <numerusform>%n cor</numerusform>
            <numerusform>%n cores</numerusform>
        </translation>
    </message>
    <message>
        <source>Unknown error.</source>
        <translation>Erro desconhecido.</translation>
    </message>
</context>
</TS>
