<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>Board</name>
    <message>
        <source>Blue pad</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yellow pad</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Green pad</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Red pad</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: %2 or keypad %3</source>
        <comment>pad tool tip: the pad&apos;s name, its letter key, its keypad key</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Happy face</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sad face</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Neutral face</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Level 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Level 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Level 3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Level 4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Game 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Game 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Game 3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start or stop a game: Return</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: Tab to it, then Space</source>
        <comment>selector tool tip: the selector&apos;s name</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Help</source>
        <comment>the help icon, as a screen reader says it</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Info</source>
        <comment>the info icon, as a screen reader says it</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>info (help: F1)</source>
        <comment>the help icon&apos;s tool tip</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>info (Tab to it, then Space)</source>
        <comment>the info icon&apos;s tool tip</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>START</source>
        <comment>board label above the start button: capitals, short</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GAME</source>
        <comment>board label above the game selectors 1 2 3: capitals, short</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LEVEL</source>
        <comment>board label above the level selectors 1 2 3 4: capitals, short</comment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Dialogs</name>
    <message>
        <source>LTR</source>
        <comment>the direction the language is written in: RTL for right to left, else LTR</comment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Help</name>
    <message>
        <source>Korvala is a memory game of colours and tones for your desktop: 
the board lights its coloured pads and sounds their tones one after 
another, and you repeat them in the same order.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This program will train your visual memory and your audio memory.
Each game starts when clicking the START button.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Game selector to 1. One player plays.
The purpose is to make the user replay the sequence played by 
the computer. </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Korvala starts with just one colour. Repeat that color by 
clicking it.
Then Korvala replays this first color and adds one.
Repeat these 2 colors in order.
Then Korvala will duplicate these 2 first colors and add one.
Continue playing as long as you can repeat each sequence of 
colors correctly. </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The full length of the sequence is 8 colours at level 1,  14 colours 
at level 2, 20 colours at level 3 and 31 colours at level 4.
After 5th, 9th and 13th colour, Korvala increases speed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>When replaying the current sequence, the player is given a time 
delay of 5 seconds between clicking each colour.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You succeed when you replay exactly  the full sequence at a 
given level with no error.
You loose when you click a false colour or if you wait beyond the 
time delay between two successive colours.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Game selector to 2. Level is automatically switched to 4.
One or more players can play together.
The purpose is to create a longer and longer sequence of colors 
until a maximum of 31.</source>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Playing alone is obviously possible but the game will be less 
attractive as far as your can create a very repetitive sequence of 
colors.
But ... even with a repetitive sequence maybe you will get some 
difficulty to reach the maximum of 31 colors.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>As in game 1, each player is given a time delay of 5 seconds to 
repeat each color of the last sequence.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Game selector to 3. Level is automatically switched to 4.
Two, three or four players can play together.
The longest sequence is 31.
Each player chooses a color and click ONLY that color.
Play like in game 1 except that each player clicks its chosen color 
in the right order.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>If a player fails to click his color in the proper sequence, he is 
eliminated and his color is also eliminated.
Also, if a player waits more than 5 seconds to click, he is 
eliminated.
Then Korvala starts a new sequence with the remaining 
colors.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The last color and last player in the game is the winner !</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>If the case of three players, start the game normally but DON&apos;T 
ANSWER to the first color played by Korvala.
This color will be eliminated and the three players play with the 
three remaining colors.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>If the case of two players, each player chooses two colors to play 
with them. If one of his color is elimanated, he continues playing 
with his second color.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enjoy the game.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Game %1 :</source>
        <comment>a game&apos;s heading in the help text</comment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Info</name>
    <message>
        <source>Unknown error.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>InfoTexts</name>
    <message>
        <source>by %1</source>
        <comment>the author credit: the author&apos;s name</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 Group : Zendrik Software</source>
        <comment>the group&apos;s heading: the hosting service&apos;s name</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Best scores</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Game %1 :</source>
        <comment>a game&apos;s best score follows</comment>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n colors</source>
        <comment>a best score: the number of colours repeated</comment>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
</context>
</TS>
