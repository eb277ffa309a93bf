<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>Board</name>
    <message>
        <source>Blue pad</source>
        <translation>Botón azul</translation>
    </message>
    <message>
        <source>Yellow pad</source>
        <translation>Botón amarillo</translation>
    </message>
    <message>
        <source>Green pad</source>
        <translation>Botón verde</translation>
    </message>
    <message>
        <source>Red pad</source>
        <translation>Botón rojo</translation>
    </message>
    <message>
        <source>%1: %2 or keypad %3</source>
        <comment>pad tool tip: the pad&apos;s name, its letter key, its keypad key</comment>
        <translation>%1: %2 o teclado numérico %3</translation>
    </message>
    <message>
        <source>Happy face</source>
        <translation>Cara alegre</translation>
    </message>
    <message>
        <source>Sad face</source>
        <translation>Cara triste</translation>
    </message>
    <message>
        <source>Neutral face</source>
        <translation>Cara neutra</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Inicio</translation>
    </message>
    <message>
        <source>Level 1</source>
        <translation>Nivel 1</translation>
    </message>
    <message>
        <source>Level 2</source>
        <translation>Nivel 2</translation>
    </message>
    <message>
        <source>Level 3</source>
        <translation>Nivel 3</translation>
    </message>
    <message>
        <source>Level 4</source>
        <translation>Nivel 4</translation>
    </message>
    <message>
        <source>Game 1</source>
        <translation>Juego 1</translation>
    </message>
    <message>
        <source>Game 2</source>
        <translation>Juego 2</translation>
    </message>
    <message>
        <source>Game 3</source>
        <translation>Juego 3</translation>
    </message>
    <message>
        <source>Start or stop a game: Return</source>
        <translation>Empezar o parar una partida: Intro</translation>
    </message>
    <message>
        <source>%1: Tab to it, then Space</source>
        <comment>selector tool tip: the selector&apos;s name</comment>
        <translation>%1: llega con Tab y pulsa Espacio</translation>
    </message>
    <message>
        <source>Help</source>
        <comment>the help icon, as a screen reader says it</comment>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>Info</source>
        <comment>the info icon, as a screen reader says it</comment>
        <translation>Información</translation>
    </message>
    <message>
        <source>info (help: F1)</source>
        <comment>the help icon&apos;s tool tip</comment>
        <translation>información (ayuda: F1)</translation>
    </message>
    <message>
        <source>info (Tab to it, then Space)</source>
        <comment>the info icon&apos;s tool tip</comment>
        <translation>información (llega con Tab y pulsa Espacio)</translation>
    </message>
    <message>
        <source>START</source>
        <comment>board label above the start button: capitals, short</comment>
        <translation>INICIO</translation>
    </message>
    <message>
        <source>GAME</source>
        <comment>board label above the game selectors 1 2 3: capitals, short</comment>
        <translation>JUEGO</translation>
    </message>
    <message>
        <source>LEVEL</source>
        <comment>board label above the level selectors 1 2 3 4: capitals, short</comment>
        <translation>NIVEL</translation>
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
            <numerusform>%n color en el juego 1</numerusform>
            <numerusform>%n colores en el juego 1</numerusform>
        </translation>
    </message>
    <message>
        <source>Starts or stops a game, Return</source>
        <comment>START&apos;s description</comment>
        <translation>Empieza o para una partida, Intro</translation>
    </message>
    <message>
        <source>One player repeats the sequence</source>
        <comment>game 1&apos;s description</comment>
        <translation>Un jugador repite la secuencia</translation>
    </message>
    <message>
        <source>Each player repeats the sequence and adds a colour</source>
        <comment>game 2&apos;s description</comment>
        <translation>Cada jugador repite la secuencia y añade un color</translation>
    </message>
    <message>
        <source>Two to four players, a colour each</source>
        <comment>game 3&apos;s description</comment>
        <translation>De dos a cuatro jugadores, un color cada uno</translation>
    </message>
    <message>
        <source>Blue</source>
        <comment>a game 3 player&apos;s colour in an announcement</comment>
        <translation>El azul</translation>
    </message>
    <message>
        <source>Yellow</source>
        <comment>a game 3 player&apos;s colour in an announcement</comment>
        <translation>El amarillo</translation>
    </message>
    <message>
        <source>Green</source>
        <comment>a game 3 player&apos;s colour in an announcement</comment>
        <translation>El verde</translation>
    </message>
    <message>
        <source>Red</source>
        <comment>a game 3 player&apos;s colour in an announcement</comment>
        <translation>El rojo</translation>
    </message>
    <message>
        <source>Best score for game %1: 1 colour.</source>
        <comment>said after a game&apos;s outcome: a new best score of one colour</comment>
        <translation>Mejor puntuación del juego %1: 1 color.</translation>
    </message>
    <message numerus="yes">
        <source>Best score for game %1: %n colours.</source>
        <comment>said after a game&apos;s outcome: the new best score</comment>
        <translation>
            <numerusform>Mejor puntuación del juego %1: %n color.</numerusform>
            <numerusform>Mejor puntuación del juego %1: %n colores.</numerusform>
        </translation>
    </message>
    <message>
        <source>Whole sequence repeated.</source>
        <comment>said when game 3 ends with the whole sequence repeated</comment>
        <translation>Secuencia completa repetida.</translation>
    </message>
    <message>
        <source>You won.</source>
        <comment>said when game 1 or 2 is won</comment>
        <translation>¡Has ganado!</translation>
    </message>
    <message>
        <source>Too late, game over.</source>
        <comment>said when a game is lost by the five seconds&apos; wait</comment>
        <translation>Demasiado tarde, fin de la partida.</translation>
    </message>
    <message>
        <source>Wrong colour, game over.</source>
        <comment>said when a game is lost by a wrong colour</comment>
        <translation>Color equivocado, fin de la partida.</translation>
    </message>
    <message>
        <source>%1 out, too late.</source>
        <comment>said when a game 3 player is out: the player&apos;s colour</comment>
        <translation>%1 queda eliminado, demasiado tarde.</translation>
    </message>
    <message>
        <source>%1 out, wrong colour.</source>
        <comment>said when a game 3 player is out: the player&apos;s colour</comment>
        <translation>%1 queda eliminado, color equivocado.</translation>
    </message>
    <message>
        <source>%1 wins.</source>
        <comment>said when game 3 ends: the last player&apos;s colour</comment>
        <translation>%1 gana.</translation>
    </message>
    <message>
        <source>Level 4, levels 1 to 3 unavailable.</source>
        <comment>said when game 2 is chosen, which plays at level 4 only</comment>
        <translation>Nivel 4, niveles 1 a 3 no disponibles.</translation>
    </message>
    <message>
        <source>Levels 1 to 4 available.</source>
        <comment>said when game 1 or 3 is chosen again after game 2</comment>
        <translation>Niveles 1 a 4 disponibles.</translation>
    </message>
    <message>
        <source>Rules of the three games, F1</source>
        <comment>the help icon&apos;s description, said after its name</comment>
        <translation>Reglas de los tres juegos, F1</translation>
    </message>
    <message>
        <source>Best scores and links</source>
        <comment>the info icon&apos;s description, said after its name</comment>
        <translation>Mejores puntuaciones y enlaces</translation>
    </message>
</context>
<context>
    <name>Desktop</name>
    <message>
        <source>Memory Game</source>
        <translation>Juego de memoria</translation>
    </message>
    <message>
        <source>Repeat a growing sequence of lights and tones on four coloured pads</source>
        <translation>Repite una serie creciente de luces y sonidos en cuatro botones de colores</translation>
    </message>
    <message>
        <source>memory;colors;colours;sequence;tones;lights;pads;</source>
        <translation>memoria;colores;serie;sonidos;luces;botones;</translation>
    </message>
    <message>
        <source>Memory game of lights and tones on four coloured pads</source>
        <translation>Juego de memoria de luces y sonidos en cuatro botones de colores</translation>
    </message>
    <message>
        <source>Korvala trains visual and audio memory. The board has four coloured pads, blue, yellow, green and red, each with its own tone. The computer lights the pads one after the other and the players repeat the colours by clicking the pads, with five seconds for each colour. A face in the middle of the board smiles at a win and frowns at a mistake.</source>
        <translation>Korvala entrena la memoria visual y auditiva. El tablero tiene cuatro botones de colores, azul, amarillo, verde y rojo, cada uno con su propio sonido. El ordenador enciende los botones uno tras otro y los jugadores repiten los colores haciendo clic en los botones, con cinco segundos para cada color. Una cara en el centro del tablero sonríe al ganar y frunce el ceño ante un error.</translation>
    </message>
    <message>
        <source>Three games are on offer:</source>
        <translation>Hay tres juegos:</translation>
    </message>
    <message>
        <source>Game 1: one player repeats a sequence that grows by one colour per turn, up to 8, 14, 20 or 31 colours depending on the level, played faster as it grows.</source>
        <translation>Juego 1: una persona repite una serie que crece un color en cada turno, hasta 8, 14, 20 o 31 colores según el nivel, cada vez más rápida.</translation>
    </message>
    <message>
        <source>Game 2: the computer gives the first colour only; each player repeats the sequence and adds a colour of their own.</source>
        <translation>Juego 2: el ordenador da solo el primer color; cada persona repite la serie y añade un color propio.</translation>
    </message>
    <message>
        <source>Game 3: each player owns a colour; a missed or late colour is out, and the last colour left wins.</source>
        <translation>Juego 3: cada persona tiene su color; un color olvidado o tardío queda eliminado, y gana el último color que queda.</translation>
    </message>
    <message>
        <source>The best score of each game is kept between runs.</source>
        <translation>La mejor puntuación de cada juego se guarda de una vez para otra.</translation>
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
        <translation>Korvala es un juego de memoria con colores y sonidos para tu ordenador: el tablero enciende sus botones de colores y hace sonar sus tonos uno tras otro, y tú los repites en el mismo orden.</translation>
    </message>
    <message>
        <source>This program will train your visual memory and your audio memory.
Each game starts when clicking the START button.</source>
        <translation>Este juego entrena tu memoria visual y tu memoria auditiva. Cada partida empieza cuando haces clic en el botón INICIO.</translation>
    </message>
    <message>
        <source>Game selector to 1. One player plays.
The purpose is to make the user replay the sequence played by 
the computer. </source>
        <translation>Selector de juego en 1. Juega una sola persona. El objetivo es repetir la serie que ha tocado el ordenador.</translation>
    </message>
    <message>
        <source>Korvala starts with just one colour. Repeat that color by 
clicking it.
Then Korvala replays this first color and adds one.
Repeat these 2 colors in order.
Then Korvala will duplicate these 2 first colors and add one.
Continue playing as long as you can repeat each sequence of 
colors correctly. </source>
        <translation>Korvala empieza con un solo color. Repítelo haciendo clic en él. Luego Korvala vuelve a tocar ese primer color y añade otro. Repite esos 2 colores en orden. Después Korvala toca esos 2 primeros colores y añade uno más. Sigue jugando mientras puedas repetir cada serie sin equivocarte.</translation>
    </message>
    <message>
        <source>The full length of the sequence is 8 colours at level 1,  14 colours 
at level 2, 20 colours at level 3 and 31 colours at level 4.
After 5th, 9th and 13th colour, Korvala increases speed.</source>
        <translation>La serie completa tiene 8 colores en el nivel 1, 14 en el nivel 2, 20 en el nivel 3 y 31 en el nivel 4. Después del 5.º, el 9.º y el 13.º color, Korvala va más rápido.</translation>
    </message>
    <message>
        <source>When replaying the current sequence, the player is given a time 
delay of 5 seconds between clicking each colour.</source>
        <translation>Al repetir la serie, tienes 5 segundos para hacer clic en cada color.</translation>
    </message>
    <message>
        <source>You succeed when you replay exactly  the full sequence at a 
given level with no error.
You loose when you click a false colour or if you wait beyond the 
time delay between two successive colours.</source>
        <translation>Ganas cuando repites toda la serie del nivel elegido sin ningún error. Pierdes si haces clic en un color equivocado o si esperas más del tiempo permitido entre dos colores.</translation>
    </message>
    <message>
        <source>Game selector to 2. Level is automatically switched to 4.
One or more players can play together.
The purpose is to create a longer and longer sequence of colors 
until a maximum of 31.</source>
        <translation>Selector de juego en 2. El nivel pasa solo a 4. Pueden jugar juntas una o varias personas. El objetivo es formar una serie de colores cada vez más larga, hasta 31.</translation>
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
        <translation>Korvala da SOLO el primer color de la serie. La primera persona lo repite y añade otro. La siguiente repite los 2 primeros colores y añade uno. Así, por turnos, cada una repite toda la serie y añade un color. Quien se equivoca al repetir la serie queda eliminado. Entonces la partida vuelve a empezar con quienes quedan. Gana la última persona que queda en juego. Quien logra repetir la serie más larga, de 31 colores, también gana.</translation>
    </message>
    <message>
        <source>Playing alone is obviously possible but the game will be less 
attractive as far as your can create a very repetitive sequence of 
colors.
But ... even with a repetitive sequence maybe you will get some 
difficulty to reach the maximum of 31 colors.</source>
        <translation>Claro que se puede jugar solo, pero es menos divertido, porque puedes inventar una serie muy repetitiva. Pero… ¡incluso con una serie repetitiva, llegar a 31 colores no es tan fácil!</translation>
    </message>
    <message>
        <source>As in game 1, each player is given a time delay of 5 seconds to 
repeat each color of the last sequence.</source>
        <translation>Como en el juego 1, cada persona tiene 5 segundos para repetir cada color de la serie.</translation>
    </message>
    <message>
        <source>Game selector to 3. Level is automatically switched to 4.
Two, three or four players can play together.
The longest sequence is 31.
Each player chooses a color and click ONLY that color.
Play like in game 1 except that each player clicks its chosen color 
in the right order.</source>
        <translation>Selector de juego en 3. El nivel pasa solo a 4. Pueden jugar juntas dos, tres o cuatro personas. La serie más larga tiene 31 colores. Cada persona elige un color y hace clic SOLO en ese color. Se juega como en el juego 1, pero cada persona hace clic en su color en el momento justo de la serie.</translation>
    </message>
    <message>
        <source>If a player fails to click his color in the proper sequence, he is 
eliminated and his color is also eliminated.
Also, if a player waits more than 5 seconds to click, he is 
eliminated.
Then Korvala starts a new sequence with the remaining 
colors.</source>
        <translation>Quien no hace clic en su color en el momento justo queda eliminado, y su color también. Quien tarda más de 5 segundos en hacer clic también queda eliminado. Entonces Korvala empieza una serie nueva con los colores que quedan.</translation>
    </message>
    <message>
        <source>The last color and last player in the game is the winner !</source>
        <translation>¡Gana el último color en juego, y quien lo tiene!</translation>
    </message>
    <message>
        <source>If the case of three players, start the game normally but DON&apos;T 
ANSWER to the first color played by Korvala.
This color will be eliminated and the three players play with the 
three remaining colors.</source>
        <translation>Con tres personas, empezad la partida como siempre, pero NO RESPONDÁIS al primer color que toque Korvala. Ese color queda eliminado y las tres personas juegan con los tres colores que quedan.</translation>
    </message>
    <message>
        <source>If the case of two players, each player chooses two colors to play 
with them. If one of his color is elimanated, he continues playing 
with his second color.</source>
        <translation>Con dos personas, cada una elige dos colores y juega con los dos. Si uno de ellos queda eliminado, sigue jugando con el otro.</translation>
    </message>
    <message>
        <source>Enjoy the game.</source>
        <translation>¡Que te diviertas!</translation>
    </message>
    <message>
        <source>Game %1 :</source>
        <comment>a game&apos;s heading in the help text</comment>
        <translation>Juego %1:</translation>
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
        <translation>Grupo de %1: Zendrik Software</translation>
    </message>
    <message>
        <source>Best scores</source>
        <translation>Mejores puntuaciones</translation>
    </message>
    <message>
        <source>Game %1 :</source>
        <comment>a game&apos;s best score follows</comment>
        <translation>Juego %1:</translation>
    </message>
    <message numerus="yes">
        <source>%n colors</source>
        <comment>a best score: the number of colours repeated</comment>
        <translation>
            <numerusform>%n color</numerusform>
            <numerusform>%n colores</numerusform>
        </translation>
    </message>
    <message>
        <source>Unknown error.</source>
        <translation>Error desconocido.</translation>
    </message>
</context>
</TS>
