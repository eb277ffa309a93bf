<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>Board</name>
    <message>
        <source>Blue pad</source>
        <translation>蓝色按钮</translation>
    </message>
    <message>
        <source>Yellow pad</source>
        <translation>黄色按钮</translation>
    </message>
    <message>
        <source>Green pad</source>
        <translation>绿色按钮</translation>
    </message>
    <message>
        <source>Red pad</source>
        <translation>红色按钮</translation>
    </message>
    <message>
        <source>%1: %2 or keypad %3</source>
        <comment>pad tool tip: the pad&apos;s name, its letter key, its keypad key</comment>
        <translation>%1：%2 或小键盘 %3</translation>
    </message>
    <message>
        <source>Happy face</source>
        <translation>笑脸</translation>
    </message>
    <message>
        <source>Sad face</source>
        <translation>哭脸</translation>
    </message>
    <message>
        <source>Neutral face</source>
        <translation>平静的脸</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>开始</translation>
    </message>
    <message>
        <source>Level 1</source>
        <translation>级别 1</translation>
    </message>
    <message>
        <source>Level 2</source>
        <translation>级别 2</translation>
    </message>
    <message>
        <source>Level 3</source>
        <translation>级别 3</translation>
    </message>
    <message>
        <source>Level 4</source>
        <translation>级别 4</translation>
    </message>
    <message>
        <source>Game 1</source>
        <translation>游戏 1</translation>
    </message>
    <message>
        <source>Game 2</source>
        <translation>游戏 2</translation>
    </message>
    <message>
        <source>Game 3</source>
        <translation>游戏 3</translation>
    </message>
    <message>
        <source>Start or stop a game: Return</source>
        <translation>开始或停止游戏：回车键</translation>
    </message>
    <message>
        <source>%1: Tab to it, then Space</source>
        <comment>selector tool tip: the selector&apos;s name</comment>
        <translation>%1：用 Tab 键移到这里，再按空格键</translation>
    </message>
    <message>
        <source>Help</source>
        <comment>the help icon, as a screen reader says it</comment>
        <translation>帮助</translation>
    </message>
    <message>
        <source>Info</source>
        <comment>the info icon, as a screen reader says it</comment>
        <translation>信息</translation>
    </message>
    <message>
        <source>info (help: F1)</source>
        <comment>the help icon&apos;s tool tip</comment>
        <translation>信息（帮助：F1）</translation>
    </message>
    <message>
        <source>info (Tab to it, then Space)</source>
        <comment>the info icon&apos;s tool tip</comment>
        <translation>信息（用 Tab 键移到这里，再按空格键）</translation>
    </message>
    <message>
        <source>START</source>
        <comment>board label above the start button: capitals, short</comment>
        <translation>开始</translation>
    </message>
    <message>
        <source>GAME</source>
        <comment>board label above the game selectors 1 2 3: capitals, short</comment>
        <translation>游戏</translation>
    </message>
    <message>
        <source>LEVEL</source>
        <comment>board label above the level selectors 1 2 3 4: capitals, short</comment>
        <translation>级别</translation>
    </message>
    <message>
        <source>Key %1</source>
        <comment>a pad&apos;s description: its letter key</comment>
        <translation>%1 键</translation>
    </message>
    <message numerus="yes">
        <source>%n colours in game 1</source>
        <comment>a level selector&apos;s description: the colours to repeat in game 1</comment>
        <translation>
            <numerusform>游戏 1 中 %n 个颜色</numerusform>
        </translation>
    </message>
    <message>
        <source>Starts or stops a game, Return</source>
        <comment>START&apos;s description</comment>
        <translation>开始或停止游戏，回车键</translation>
    </message>
    <message>
        <source>One player repeats the sequence</source>
        <comment>game 1&apos;s description</comment>
        <translation>一名玩家重复序列</translation>
    </message>
    <message>
        <source>Each player repeats the sequence and adds a colour</source>
        <comment>game 2&apos;s description</comment>
        <translation>每名玩家重复序列并添加一个颜色</translation>
    </message>
    <message>
        <source>Two to four players, a colour each</source>
        <comment>game 3&apos;s description</comment>
        <translation>二到四名玩家，每人一个颜色</translation>
    </message>
    <message>
        <source>Blue</source>
        <comment>a game 3 player&apos;s colour in an announcement</comment>
        <translation>蓝色</translation>
    </message>
    <message>
        <source>Yellow</source>
        <comment>a game 3 player&apos;s colour in an announcement</comment>
        <translation>黄色</translation>
    </message>
    <message>
        <source>Green</source>
        <comment>a game 3 player&apos;s colour in an announcement</comment>
        <translation>绿色</translation>
    </message>
    <message>
        <source>Red</source>
        <comment>a game 3 player&apos;s colour in an announcement</comment>
        <translation>红色</translation>
    </message>
    <message>
        <source>Best score for game %1: 1 colour.</source>
        <comment>said after a game&apos;s outcome: a new best score of one colour</comment>
        <translation>游戏 %1 的最高分：1 个颜色。</translation>
    </message>
    <message numerus="yes">
        <source>Best score for game %1: %n colours.</source>
        <comment>said after a game&apos;s outcome: the new best score</comment>
        <translation>
            <numerusform>游戏 %1 的最高分：%n 个颜色。</numerusform>
        </translation>
    </message>
    <message>
        <source>Whole sequence repeated.</source>
        <comment>said when game 3 ends with the whole sequence repeated</comment>
        <translation>整个序列已重复完成。</translation>
    </message>
    <message>
        <source>You won.</source>
        <comment>said when game 1 or 2 is won</comment>
        <translation>你赢了！</translation>
    </message>
    <message>
        <source>Too late, game over.</source>
        <comment>said when a game is lost by the five seconds&apos; wait</comment>
        <translation>太晚了，游戏结束。</translation>
    </message>
    <message>
        <source>Wrong colour, game over.</source>
        <comment>said when a game is lost by a wrong colour</comment>
        <translation>颜色错误，游戏结束。</translation>
    </message>
    <message>
        <source>%1 out, too late.</source>
        <comment>said when a game 3 player is out: the player&apos;s colour</comment>
        <translation>%1出局，太晚了。</translation>
    </message>
    <message>
        <source>%1 out, wrong colour.</source>
        <comment>said when a game 3 player is out: the player&apos;s colour</comment>
        <translation>%1出局，颜色错误。</translation>
    </message>
    <message>
        <source>%1 wins.</source>
        <comment>said when game 3 ends: the last player&apos;s colour</comment>
        <translation>%1获胜。</translation>
    </message>
    <message>
        <source>Level 4, levels 1 to 3 unavailable.</source>
        <comment>said when game 2 is chosen, which plays at level 4 only</comment>
        <translation>级别 4，级别 1 至 3 不可用。</translation>
    </message>
    <message>
        <source>Levels 1 to 4 available.</source>
        <comment>said when game 1 or 3 is chosen again after game 2</comment>
        <translation>级别 1 至 4 可用。</translation>
    </message>
    <message>
        <source>Rules of the three games, F1</source>
        <comment>the help icon&apos;s description, said after its name</comment>
        <translation>三种游戏的规则，F1</translation>
    </message>
    <message>
        <source>Best scores and links</source>
        <comment>the info icon&apos;s description, said after its name</comment>
        <translation>最高分和链接</translation>
    </message>
</context>
<context>
    <name>Desktop</name>
    <message>
        <source>Memory Game</source>
        <translation>记忆游戏</translation>
    </message>
    <message>
        <source>Repeat a growing sequence of lights and tones on four coloured pads</source>
        <translation>在四个彩色按钮上重复一串越来越长的灯光和声音</translation>
    </message>
    <message>
        <source>memory;colors;colours;sequence;tones;lights;pads;</source>
        <translation>记忆;颜色;顺序;声音;灯光;按钮;</translation>
    </message>
    <message>
        <source>Memory game of lights and tones on four coloured pads</source>
        <translation>在四个彩色按钮上玩的灯光与声音记忆游戏</translation>
    </message>
    <message>
        <source>Korvala trains visual and audio memory. The board has four coloured pads, blue, yellow, green and red, each with its own tone. The computer lights the pads one after the other and the players repeat the colours by clicking the pads, with five seconds for each colour. A face in the middle of the board smiles at a win and frowns at a mistake.</source>
        <translation>Korvala 能锻炼视觉记忆和听觉记忆。游戏盘上有蓝、黄、绿、红四个彩色按钮，每个按钮都有自己的声音。电脑让按钮一个接一个地亮起，玩家点击按钮把颜色重复出来，每个颜色有五秒钟。游戏盘中间的脸在你赢的时候会笑，出错的时候会皱眉。</translation>
    </message>
    <message>
        <source>Three games are on offer:</source>
        <translation>共有三种玩法：</translation>
    </message>
    <message>
        <source>Game 1: one player repeats a sequence that grows by one colour per turn, up to 8, 14, 20 or 31 colours depending on the level, played faster as it grows.</source>
        <translation>游戏 1：一个人玩，颜色串每轮增加一个颜色，根据级别最多 8、14、20 或 31 个，越来越快。</translation>
    </message>
    <message>
        <source>Game 2: the computer gives the first colour only; each player repeats the sequence and adds a colour of their own.</source>
        <translation>游戏 2：电脑只给出第一个颜色；每个玩家重复整串颜色，再加上一个自己的颜色。</translation>
    </message>
    <message>
        <source>Game 3: each player owns a colour; a missed or late colour is out, and the last colour left wins.</source>
        <translation>游戏 3：每个玩家拥有一个颜色；漏掉或迟到的颜色出局，最后剩下的颜色获胜。</translation>
    </message>
    <message>
        <source>The best score of each game is kept between runs.</source>
        <translation>每种游戏的最高分都会保留到下一次。</translation>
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
        <translation>Korvala 是一款用颜色和声音来玩的记忆游戏：游戏盘上的彩色按钮会一个接一个地亮起并发出声音，你要按同样的顺序把它们重复出来。</translation>
    </message>
    <message>
        <source>This program will train your visual memory and your audio memory.
Each game starts when clicking the START button.</source>
        <translation>这个游戏能锻炼你的视觉记忆和听觉记忆。每局游戏都从点击“开始”按钮开始。</translation>
    </message>
    <message>
        <source>Game selector to 1. One player plays.
The purpose is to make the user replay the sequence played by 
the computer. </source>
        <translation>把游戏选择设为 1。一个人玩。目标是重复电脑刚才演奏的顺序。</translation>
    </message>
    <message>
        <source>Korvala starts with just one colour. Repeat that color by 
clicking it.
Then Korvala replays this first color and adds one.
Repeat these 2 colors in order.
Then Korvala will duplicate these 2 first colors and add one.
Continue playing as long as you can repeat each sequence of 
colors correctly. </source>
        <translation>Korvala 先只给出一个颜色。点击它，把它重复一遍。接着 Korvala 再播放这个颜色，并添加一个新颜色。按顺序重复这 2 个颜色。然后 Korvala 播放前 2 个颜色，再添加一个。只要你能正确重复每一串颜色，就一直玩下去。</translation>
    </message>
    <message>
        <source>The full length of the sequence is 8 colours at level 1,  14 colours 
at level 2, 20 colours at level 3 and 31 colours at level 4.
After 5th, 9th and 13th colour, Korvala increases speed.</source>
        <translation>整串颜色的长度：级别 1 是 8 个，级别 2 是 14 个，级别 3 是 20 个，级别 4 是 31 个。在第 5、第 9 和第 13 个颜色之后，Korvala 会加快速度。</translation>
    </message>
    <message>
        <source>When replaying the current sequence, the player is given a time 
delay of 5 seconds between clicking each colour.</source>
        <translation>重复时，每个颜色你都有 5 秒钟的时间去点击。</translation>
    </message>
    <message>
        <source>You succeed when you replay exactly  the full sequence at a 
given level with no error.
You loose when you click a false colour or if you wait beyond the 
time delay between two successive colours.</source>
        <translation>如果你把所选级别的整串颜色一个不错地重复出来，你就赢了。如果点错了颜色，或者两个颜色之间等得太久，你就输了。</translation>
    </message>
    <message>
        <source>Game selector to 2. Level is automatically switched to 4.
One or more players can play together.
The purpose is to create a longer and longer sequence of colors 
until a maximum of 31.</source>
        <translation>把游戏选择设为 2。级别会自动变成 4。可以一个人玩，也可以几个人一起玩。目标是把颜色串变得越来越长，最多 31 个。</translation>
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
        <translation>Korvala 只给出第一个颜色。第一个玩家重复它，再添加一个颜色。下一个玩家重复前 2 个颜色，再添加一个。大家轮流重复整串颜色，每次添加一个。没能正确重复的玩家出局。然后剩下的玩家重新开始。最后留下的玩家获胜。能重复最长的 31 个颜色的玩家也获胜。</translation>
    </message>
    <message>
        <source>Playing alone is obviously possible but the game will be less 
attractive as far as your can create a very repetitive sequence of 
colors.
But ... even with a repetitive sequence maybe you will get some 
difficulty to reach the maximum of 31 colors.</source>
        <translation>当然也可以一个人玩，不过会没那么有趣，因为你可以编出一串很单调的颜色。不过……就算颜色很单调，想要达到 31 个也没那么容易哦！</translation>
    </message>
    <message>
        <source>As in game 1, each player is given a time delay of 5 seconds to 
repeat each color of the last sequence.</source>
        <translation>和游戏 1 一样，每个玩家重复每个颜色都有 5 秒钟的时间。</translation>
    </message>
    <message>
        <source>Game selector to 3. Level is automatically switched to 4.
Two, three or four players can play together.
The longest sequence is 31.
Each player chooses a color and click ONLY that color.
Play like in game 1 except that each player clicks its chosen color 
in the right order.</source>
        <translation>把游戏选择设为 3。级别会自动变成 4。可以两个、三个或四个人一起玩。最长的颜色串是 31 个。每个玩家选一个颜色，并且只点击这个颜色。玩法和游戏 1 一样，只是每个玩家要在颜色串中正确的位置点击自己的颜色。</translation>
    </message>
    <message>
        <source>If a player fails to click his color in the proper sequence, he is 
eliminated and his color is also eliminated.
Also, if a player waits more than 5 seconds to click, he is 
eliminated.
Then Korvala starts a new sequence with the remaining 
colors.</source>
        <translation>没有在正确的时候点击自己颜色的玩家出局，他的颜色也一起出局。点击前等待超过 5 秒的玩家也会出局。然后 Korvala 用剩下的颜色开始新的一串。</translation>
    </message>
    <message>
        <source>The last color and last player in the game is the winner !</source>
        <translation>最后留下的颜色和它的玩家获胜！</translation>
    </message>
    <message>
        <source>If the case of three players, start the game normally but DON&apos;T 
ANSWER to the first color played by Korvala.
This color will be eliminated and the three players play with the 
three remaining colors.</source>
        <translation>三个人玩时，照常开始游戏，但是不要回应 Korvala 播放的第一个颜色。这个颜色会出局，三个玩家用剩下的三个颜色来玩。</translation>
    </message>
    <message>
        <source>If the case of two players, each player chooses two colors to play 
with them. If one of his color is elimanated, he continues playing 
with his second color.</source>
        <translation>两个人玩时，每个玩家选两个颜色，两个都用。如果其中一个颜色出局了，就用另一个继续玩。</translation>
    </message>
    <message>
        <source>Enjoy the game.</source>
        <translation>祝你玩得开心！</translation>
    </message>
    <message>
        <source>Game %1 :</source>
        <comment>a game&apos;s heading in the help text</comment>
        <translation>游戏 %1：</translation>
    </message>
</context>
<context>
    <name>Info</name>
    <message>
        <source>by %1</source>
        <comment>the author credit: the author&apos;s name</comment>
        <translation>作者：%1</translation>
    </message>
    <message>
        <source>%1 Group : Zendrik Software</source>
        <comment>the group&apos;s heading: the hosting service&apos;s name</comment>
        <translation>%1 群组：Zendrik Software</translation>
    </message>
    <message>
        <source>Best scores</source>
        <translation>最高分</translation>
    </message>
    <message>
        <source>Game %1 :</source>
        <comment>a game&apos;s best score follows</comment>
        <translation>游戏 %1：</translation>
    </message>
    <message numerus="yes">
        <source>%n colors</source>
        <comment>a best score: the number of colours repeated</comment>
        <translation>
            <numerusform>%n 个颜色</numerusform>
        </translation>
    </message>
    <message>
        <source>Unknown error.</source>
        <translation>未知错误。</translation>
    </message>
</context>
</TS>
