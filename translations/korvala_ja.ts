<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP">
<context>
    <name>Board</name>
    <message>
        <source>Blue pad</source>
        <translation>青のボタン</translation>
    </message>
    <message>
        <source>Yellow pad</source>
        <translation>黄のボタン</translation>
    </message>
    <message>
        <source>Green pad</source>
        <translation>緑のボタン</translation>
    </message>
    <message>
        <source>Red pad</source>
        <translation>赤のボタン</translation>
    </message>
    <message>
        <source>%1: %2 or keypad %3</source>
        <comment>pad tool tip: the pad&apos;s name, its letter key, its keypad key</comment>
        <translation>%1：%2 またはテンキーの %3</translation>
    </message>
    <message>
        <source>Happy face</source>
        <translation>にこにこの顔</translation>
    </message>
    <message>
        <source>Sad face</source>
        <translation>しょんぼりの顔</translation>
    </message>
    <message>
        <source>Neutral face</source>
        <translation>ふつうの顔</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>スタート</translation>
    </message>
    <message>
        <source>Level 1</source>
        <translation>レベル 1</translation>
    </message>
    <message>
        <source>Level 2</source>
        <translation>レベル 2</translation>
    </message>
    <message>
        <source>Level 3</source>
        <translation>レベル 3</translation>
    </message>
    <message>
        <source>Level 4</source>
        <translation>レベル 4</translation>
    </message>
    <message>
        <source>Game 1</source>
        <translation>ゲーム 1</translation>
    </message>
    <message>
        <source>Game 2</source>
        <translation>ゲーム 2</translation>
    </message>
    <message>
        <source>Game 3</source>
        <translation>ゲーム 3</translation>
    </message>
    <message>
        <source>Start or stop a game: Return</source>
        <translation>ゲームを始める・やめる：Enter</translation>
    </message>
    <message>
        <source>%1: Tab to it, then Space</source>
        <comment>selector tool tip: the selector&apos;s name</comment>
        <translation>%1：Tab で移動して Space</translation>
    </message>
    <message>
        <source>Help</source>
        <comment>the help icon, as a screen reader says it</comment>
        <translation>ヘルプ</translation>
    </message>
    <message>
        <source>Info</source>
        <comment>the info icon, as a screen reader says it</comment>
        <translation>情報</translation>
    </message>
    <message>
        <source>info (help: F1)</source>
        <comment>the help icon&apos;s tool tip</comment>
        <translation>情報（ヘルプ：F1）</translation>
    </message>
    <message>
        <source>info (Tab to it, then Space)</source>
        <comment>the info icon&apos;s tool tip</comment>
        <translation>情報（Tab で移動して Space）</translation>
    </message>
    <message>
        <source>START</source>
        <comment>board label above the start button: capitals, short</comment>
        <translation>スタート</translation>
    </message>
    <message>
        <source>GAME</source>
        <comment>board label above the game selectors 1 2 3: capitals, short</comment>
        <translation>ゲーム</translation>
    </message>
    <message>
        <source>LEVEL</source>
        <comment>board label above the level selectors 1 2 3 4: capitals, short</comment>
        <translation>レベル</translation>
    </message>
    <message>
        <source>Key %1</source>
        <comment>a pad&apos;s description: its letter key</comment>
        <translation>%1 キー</translation>
    </message>
    <message numerus="yes">
        <source>%n colours in game 1</source>
        <comment>a level selector&apos;s description: the colours to repeat in game 1</comment>
        <translation>
            <numerusform>ゲーム 1 で %n 色</numerusform>
        </translation>
    </message>
    <message>
        <source>Starts or stops a game, Return</source>
        <comment>START&apos;s description</comment>
        <translation>ゲームを始める・やめる、Enter</translation>
    </message>
    <message>
        <source>One player repeats the sequence</source>
        <comment>game 1&apos;s description</comment>
        <translation>一人で順番をくり返す</translation>
    </message>
    <message>
        <source>Each player repeats the sequence and adds a colour</source>
        <comment>game 2&apos;s description</comment>
        <translation>それぞれが順番をくり返し、色を一つ加える</translation>
    </message>
    <message>
        <source>Two to four players, a colour each</source>
        <comment>game 3&apos;s description</comment>
        <translation>二人から四人、一人一色</translation>
    </message>
    <message>
        <source>Blue</source>
        <comment>a game 3 player&apos;s colour in an announcement</comment>
        <translation>青</translation>
    </message>
    <message>
        <source>Yellow</source>
        <comment>a game 3 player&apos;s colour in an announcement</comment>
        <translation>黄</translation>
    </message>
    <message>
        <source>Green</source>
        <comment>a game 3 player&apos;s colour in an announcement</comment>
        <translation>緑</translation>
    </message>
    <message>
        <source>Red</source>
        <comment>a game 3 player&apos;s colour in an announcement</comment>
        <translation>赤</translation>
    </message>
    <message>
        <source>Best score for game %1: 1 colour.</source>
        <comment>said after a game&apos;s outcome: a new best score of one colour</comment>
        <translation>ゲーム %1 のベストスコア：1 色。</translation>
    </message>
    <message numerus="yes">
        <source>Best score for game %1: %n colours.</source>
        <comment>said after a game&apos;s outcome: the new best score</comment>
        <translation>
            <numerusform>ゲーム %1 のベストスコア：%n 色。</numerusform>
        </translation>
    </message>
    <message>
        <source>Whole sequence repeated.</source>
        <comment>said when game 3 ends with the whole sequence repeated</comment>
        <translation>順番をすべてくり返しました。</translation>
    </message>
    <message>
        <source>You won.</source>
        <comment>said when game 1 or 2 is won</comment>
        <translation>勝ちました！</translation>
    </message>
    <message>
        <source>Too late, game over.</source>
        <comment>said when a game is lost by the five seconds&apos; wait</comment>
        <translation>時間切れ、ゲームオーバー。</translation>
    </message>
    <message>
        <source>Wrong colour, game over.</source>
        <comment>said when a game is lost by a wrong colour</comment>
        <translation>色がちがいます、ゲームオーバー。</translation>
    </message>
    <message>
        <source>%1 out, too late.</source>
        <comment>said when a game 3 player is out: the player&apos;s colour</comment>
        <translation>%1は脱落、時間切れ。</translation>
    </message>
    <message>
        <source>%1 out, wrong colour.</source>
        <comment>said when a game 3 player is out: the player&apos;s colour</comment>
        <translation>%1は脱落、色がちがいます。</translation>
    </message>
    <message>
        <source>%1 wins.</source>
        <comment>said when game 3 ends: the last player&apos;s colour</comment>
        <translation>%1の勝ち。</translation>
    </message>
    <message>
        <source>Level 4, levels 1 to 3 unavailable.</source>
        <comment>said when game 2 is chosen, which plays at level 4 only</comment>
        <translation>レベル 4、レベル 1〜3 は選べません。</translation>
    </message>
    <message>
        <source>Levels 1 to 4 available.</source>
        <comment>said when game 1 or 3 is chosen again after game 2</comment>
        <translation>レベル 1〜4 を選べます。</translation>
    </message>
    <message>
        <source>Rules of the three games, F1</source>
        <comment>the help icon&apos;s description, said after its name</comment>
        <translation>三つのゲームのルール、F1</translation>
    </message>
    <message>
        <source>Best scores and links</source>
        <comment>the info icon&apos;s description, said after its name</comment>
        <translation>ベストスコアとリンク</translation>
    </message>
</context>
<context>
    <name>Desktop</name>
    <message>
        <source>Memory Game</source>
        <translation>記憶ゲーム</translation>
    </message>
    <message>
        <source>Repeat a growing sequence of lights and tones on four coloured pads</source>
        <translation>4 つの色のボタンで、だんだん長くなる光と音の順番をくり返しましょう</translation>
    </message>
    <message>
        <source>memory;colors;colours;sequence;tones;lights;pads;</source>
        <translation>記憶;色;順番;音;光;ボタン;</translation>
    </message>
    <message>
        <source>Memory game of lights and tones on four coloured pads</source>
        <translation>4 つの色のボタンで遊ぶ、光と音の記憶ゲーム</translation>
    </message>
    <message>
        <source>Korvala trains visual and audio memory. The board has four coloured pads, blue, yellow, green and red, each with its own tone. The computer lights the pads one after the other and the players repeat the colours by clicking the pads, with five seconds for each colour. A face in the middle of the board smiles at a win and frowns at a mistake.</source>
        <translation>Korvala は、目と耳で覚える力をきたえるゲームです。盤には青・黄・緑・赤の 4 つの色のボタンがあり、それぞれ自分の音をもっています。コンピューターがボタンを一つずつ光らせるので、プレイヤーは一色につき 5 秒以内に、ボタンをクリックして同じ色をくり返します。盤のまん中の顔は、勝つとにっこりし、まちがえるとしょんぼりします。</translation>
    </message>
    <message>
        <source>Three games are on offer:</source>
        <translation>3 つのゲームがあります：</translation>
    </message>
    <message>
        <source>Game 1: one player repeats a sequence that grows by one colour per turn, up to 8, 14, 20 or 31 colours depending on the level, played faster as it grows.</source>
        <translation>ゲーム 1：一人で遊びます。順番は一回ごとに一色ずつ長くなり、レベルに応じて 8、14、20、31 色まで続き、だんだん速くなります。</translation>
    </message>
    <message>
        <source>Game 2: the computer gives the first colour only; each player repeats the sequence and adds a colour of their own.</source>
        <translation>ゲーム 2：コンピューターは最初の一色だけを出し、それぞれがその列をくり返して自分の色を一つ足します。</translation>
    </message>
    <message>
        <source>Game 3: each player owns a colour; a missed or late colour is out, and the last colour left wins.</source>
        <translation>ゲーム 3：一人ひとりが自分の色を持ちます。まちがえたり遅れたりした色は抜け、最後に残った色の勝ちです。</translation>
    </message>
    <message>
        <source>The best score of each game is kept between runs.</source>
        <translation>それぞれのゲームのベストスコアは、次に遊ぶときまで残ります。</translation>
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
        <translation>Korvala（コルヴァラ）は、色と音で遊ぶ記憶ゲームです。盤の色のボタンが一つずつ光って音を鳴らすので、同じ順番でまねしてください。</translation>
    </message>
    <message>
        <source>This program will train your visual memory and your audio memory.
Each game starts when clicking the START button.</source>
        <translation>このゲームで、目で覚える力と耳で覚える力をきたえましょう。どのゲームも、スタートボタンをクリックすると始まります。</translation>
    </message>
    <message>
        <source>Game selector to 1. One player plays.
The purpose is to make the user replay the sequence played by 
the computer. </source>
        <translation>ゲームの選択を 1 にします。一人で遊びます。コンピューターが鳴らした順番を、そのとおりにくり返すのが目的です。</translation>
    </message>
    <message>
        <source>Korvala starts with just one colour. Repeat that color by 
clicking it.
Then Korvala replays this first color and adds one.
Repeat these 2 colors in order.
Then Korvala will duplicate these 2 first colors and add one.
Continue playing as long as you can repeat each sequence of 
colors correctly. </source>
        <translation>Korvala はまず一つの色だけを鳴らします。その色をクリックしてくり返してください。次に Korvala はその最初の色をもう一度鳴らし、色を一つ足します。この 2 つの色を順番どおりにくり返します。それから Korvala は最初の 2 つの色を鳴らして、また一つ足します。まちがえずにくり返せるかぎり、続けてください。</translation>
    </message>
    <message>
        <source>The full length of the sequence is 8 colours at level 1,  14 colours 
at level 2, 20 colours at level 3 and 31 colours at level 4.
After 5th, 9th and 13th colour, Korvala increases speed.</source>
        <translation>全部の長さは、レベル 1 で 8 色、レベル 2 で 14 色、レベル 3 で 20 色、レベル 4 で 31 色です。5 色目、9 色目、13 色目のあとで、Korvala は速くなります。</translation>
    </message>
    <message>
        <source>When replaying the current sequence, the player is given a time 
delay of 5 seconds between clicking each colour.</source>
        <translation>くり返すときは、一つの色ごとに 5 秒以内にクリックしてください。</translation>
    </message>
    <message>
        <source>You succeed when you replay exactly  the full sequence at a 
given level with no error.
You loose when you click a false colour or if you wait beyond the 
time delay between two successive colours.</source>
        <translation>選んだレベルの順番を最後までまちがえずにくり返せたら勝ちです。ちがう色をクリックしたり、色と色のあいだで時間をかけすぎたりすると負けです。</translation>
    </message>
    <message>
        <source>Game selector to 2. Level is automatically switched to 4.
One or more players can play together.
The purpose is to create a longer and longer sequence of colors 
until a maximum of 31.</source>
        <translation>ゲームの選択を 2 にします。レベルは自動で 4 になります。一人でも、何人でもいっしょに遊べます。色の列をどんどん長くして、最大 31 色まで作るのが目的です。</translation>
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
        <translation>Korvala が出すのは最初の一色だけです。最初の人がその色をくり返して、色を一つ足します。次の人は最初の 2 色をくり返して、一つ足します。こうして順番に、みんながそれまでの列をくり返して一色ずつ足していきます。列を正しくくり返せなかった人は抜けます。残った人たちでゲームをやり直します。最後まで残った人が勝ちです。いちばん長い 31 色の列をくり返せた人も勝ちです。</translation>
    </message>
    <message>
        <source>Playing alone is obviously possible but the game will be less 
attractive as far as your can create a very repetitive sequence of 
colors.
But ... even with a repetitive sequence maybe you will get some 
difficulty to reach the maximum of 31 colors.</source>
        <translation>もちろん一人でも遊べますが、同じ色ばかりの列を作れてしまうので、あまりおもしろくないかもしれません。でも…同じような列でも、31 色までたどり着くのはかんたんではありませんよ！</translation>
    </message>
    <message>
        <source>As in game 1, each player is given a time delay of 5 seconds to 
repeat each color of the last sequence.</source>
        <translation>ゲーム 1 と同じく、列の一色ごとに 5 秒以内にくり返してください。</translation>
    </message>
    <message>
        <source>Game selector to 3. Level is automatically switched to 4.
Two, three or four players can play together.
The longest sequence is 31.
Each player chooses a color and click ONLY that color.
Play like in game 1 except that each player clicks its chosen color 
in the right order.</source>
        <translation>ゲームの選択を 3 にします。レベルは自動で 4 になります。2 人、3 人、または 4 人でいっしょに遊びます。いちばん長い列は 31 色です。一人ひとりが自分の色を一つ選び、その色だけをクリックします。遊び方はゲーム 1 と同じですが、それぞれが列の中の正しいところで自分の色をクリックします。</translation>
    </message>
    <message>
        <source>If a player fails to click his color in the proper sequence, he is 
eliminated and his color is also eliminated.
Also, if a player waits more than 5 seconds to click, he is 
eliminated.
Then Korvala starts a new sequence with the remaining 
colors.</source>
        <translation>正しいところで自分の色をクリックできなかった人は抜け、その人の色もなくなります。クリックするまでに 5 秒より長く待った人も抜けます。すると Korvala は、残った色で新しい列を始めます。</translation>
    </message>
    <message>
        <source>The last color and last player in the game is the winner !</source>
        <translation>最後に残った色と、その色の人の勝ちです！</translation>
    </message>
    <message>
        <source>If the case of three players, start the game normally but DON&apos;T 
ANSWER to the first color played by Korvala.
This color will be eliminated and the three players play with the 
three remaining colors.</source>
        <translation>3 人で遊ぶときは、ふつうにゲームを始めますが、Korvala が最初に鳴らした色には答えないでください。その色はなくなり、3 人は残りの 3 色で遊びます。</translation>
    </message>
    <message>
        <source>If the case of two players, each player chooses two colors to play 
with them. If one of his color is elimanated, he continues playing 
with his second color.</source>
        <translation>2 人で遊ぶときは、一人が 2 色ずつ選んで、両方を使って遊びます。片方の色がなくなっても、もう一つの色で続けられます。</translation>
    </message>
    <message>
        <source>Enjoy the game.</source>
        <translation>楽しんでね！</translation>
    </message>
    <message>
        <source>Game %1 :</source>
        <comment>a game&apos;s heading in the help text</comment>
        <translation>ゲーム %1：</translation>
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
        <translation>%1 グループ：Zendrik Software</translation>
    </message>
    <message>
        <source>Best scores</source>
        <translation>ベストスコア</translation>
    </message>
    <message>
        <source>Game %1 :</source>
        <comment>a game&apos;s best score follows</comment>
        <translation>ゲーム %1：</translation>
    </message>
    <message numerus="yes">
        <source>%n colors</source>
        <comment>a best score: the number of colours repeated</comment>
        <translation>
            <numerusform>%n 色</numerusform>
        </translation>
    </message>
    <message>
        <source>Unknown error.</source>
        <translation>不明なエラーです。</translation>
    </message>
</context>
</TS>
