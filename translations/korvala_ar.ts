<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar_EG">
<context>
    <name>Board</name>
    <message>
        <source>Blue pad</source>
        <translation>الزر الأزرق</translation>
    </message>
    <message>
        <source>Yellow pad</source>
        <translation>الزر الأصفر</translation>
    </message>
    <message>
        <source>Green pad</source>
        <translation>الزر الأخضر</translation>
    </message>
    <message>
        <source>Red pad</source>
        <translation>الزر الأحمر</translation>
    </message>
    <message>
        <source>%1: %2 or keypad %3</source>
        <comment>pad tool tip: the pad&apos;s name, its letter key, its keypad key</comment>
        <translation>%1: %2 أو لوحة الأرقام %3</translation>
    </message>
    <message>
        <source>Happy face</source>
        <translation>وجه سعيد</translation>
    </message>
    <message>
        <source>Sad face</source>
        <translation>وجه حزين</translation>
    </message>
    <message>
        <source>Neutral face</source>
        <translation>وجه عادي</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>ابدأ</translation>
    </message>
    <message>
        <source>Level 1</source>
        <translation>المستوى 1</translation>
    </message>
    <message>
        <source>Level 2</source>
        <translation>المستوى 2</translation>
    </message>
    <message>
        <source>Level 3</source>
        <translation>المستوى 3</translation>
    </message>
    <message>
        <source>Level 4</source>
        <translation>المستوى 4</translation>
    </message>
    <message>
        <source>Game 1</source>
        <translation>اللعبة 1</translation>
    </message>
    <message>
        <source>Game 2</source>
        <translation>اللعبة 2</translation>
    </message>
    <message>
        <source>Game 3</source>
        <translation>اللعبة 3</translation>
    </message>
    <message>
        <source>Start or stop a game: Return</source>
        <translation>بدء اللعب أو إيقافه: Enter</translation>
    </message>
    <message>
        <source>%1: Tab to it, then Space</source>
        <comment>selector tool tip: the selector&apos;s name</comment>
        <translation>%1: انتقل إليه بزر Tab ثم اضغط المسافة</translation>
    </message>
    <message>
        <source>Help</source>
        <comment>the help icon, as a screen reader says it</comment>
        <translation>المساعدة</translation>
    </message>
    <message>
        <source>Info</source>
        <comment>the info icon, as a screen reader says it</comment>
        <translation>معلومات</translation>
    </message>
    <message>
        <source>info (help: F1)</source>
        <comment>the help icon&apos;s tool tip</comment>
        <translation>معلومات (المساعدة: F1)</translation>
    </message>
    <message>
        <source>info (Tab to it, then Space)</source>
        <comment>the info icon&apos;s tool tip</comment>
        <translation>معلومات (انتقل إليها بزر Tab ثم اضغط المسافة)</translation>
    </message>
    <message>
        <source>START</source>
        <comment>board label above the start button: capitals, short</comment>
        <translation>ابدأ</translation>
    </message>
    <message>
        <source>GAME</source>
        <comment>board label above the game selectors 1 2 3: capitals, short</comment>
        <translation>اللعبة</translation>
    </message>
    <message>
        <source>LEVEL</source>
        <comment>board label above the level selectors 1 2 3 4: capitals, short</comment>
        <translation>المستوى</translation>
    </message>
    <message>
        <source>Key %1</source>
        <comment>a pad&apos;s description: its letter key</comment>
        <translation>المفتاح %1</translation>
    </message>
    <message numerus="yes">
        <source>%n colours in game 1</source>
        <comment>a level selector&apos;s description: the colours to repeat in game 1</comment>
        <translation>
            <numerusform>%n لون في اللعبة 1</numerusform>
            <numerusform>لون واحد في اللعبة 1</numerusform>
            <numerusform>لونان في اللعبة 1</numerusform>
            <numerusform>%n ألوان في اللعبة 1</numerusform>
            <numerusform>%n لونًا في اللعبة 1</numerusform>
            <numerusform>%n لون في اللعبة 1</numerusform>
        </translation>
    </message>
    <message>
        <source>Starts or stops a game, Return</source>
        <comment>START&apos;s description</comment>
        <translation>يبدأ اللعب أو يوقفه، Enter</translation>
    </message>
    <message>
        <source>One player repeats the sequence</source>
        <comment>game 1&apos;s description</comment>
        <translation>لاعب واحد يكرر التسلسل</translation>
    </message>
    <message>
        <source>Each player repeats the sequence and adds a colour</source>
        <comment>game 2&apos;s description</comment>
        <translation>يكرر كل لاعب التسلسل ويضيف لونًا</translation>
    </message>
    <message>
        <source>Two to four players, a colour each</source>
        <comment>game 3&apos;s description</comment>
        <translation>من لاعبَين إلى أربعة، لكل لاعب لون</translation>
    </message>
    <message>
        <source>Blue</source>
        <comment>a game 3 player&apos;s colour in an announcement</comment>
        <translation>الأزرق</translation>
    </message>
    <message>
        <source>Yellow</source>
        <comment>a game 3 player&apos;s colour in an announcement</comment>
        <translation>الأصفر</translation>
    </message>
    <message>
        <source>Green</source>
        <comment>a game 3 player&apos;s colour in an announcement</comment>
        <translation>الأخضر</translation>
    </message>
    <message>
        <source>Red</source>
        <comment>a game 3 player&apos;s colour in an announcement</comment>
        <translation>الأحمر</translation>
    </message>
    <message>
        <source>Best score for game %1: 1 colour.</source>
        <comment>said after a game&apos;s outcome: a new best score of one colour</comment>
        <translation>أفضل نتيجة في اللعبة %1: لون واحد.</translation>
    </message>
    <message numerus="yes">
        <source>Best score for game %1: %n colours.</source>
        <comment>said after a game&apos;s outcome: the new best score</comment>
        <translation>
            <numerusform>أفضل نتيجة في اللعبة %1: %n لون.</numerusform>
            <numerusform>أفضل نتيجة في اللعبة %1: لون واحد.</numerusform>
            <numerusform>أفضل نتيجة في اللعبة %1: لونان.</numerusform>
            <numerusform>أفضل نتيجة في اللعبة %1: %n ألوان.</numerusform>
            <numerusform>أفضل نتيجة في اللعبة %1: %n لونًا.</numerusform>
            <numerusform>أفضل نتيجة في اللعبة %1: %n لون.</numerusform>
        </translation>
    </message>
    <message>
        <source>Whole sequence repeated.</source>
        <comment>said when game 3 ends with the whole sequence repeated</comment>
        <translation>تكرر التسلسل كاملًا.</translation>
    </message>
    <message>
        <source>You won.</source>
        <comment>said when game 1 or 2 is won</comment>
        <translation>لقد فزت!</translation>
    </message>
    <message>
        <source>Too late, game over.</source>
        <comment>said when a game is lost by the five seconds&apos; wait</comment>
        <translation>فات الوقت، انتهت اللعبة.</translation>
    </message>
    <message>
        <source>Wrong colour, game over.</source>
        <comment>said when a game is lost by a wrong colour</comment>
        <translation>لون خاطئ، انتهت اللعبة.</translation>
    </message>
    <message>
        <source>%1 out, too late.</source>
        <comment>said when a game 3 player is out: the player&apos;s colour</comment>
        <translation>خرج %1، فات الوقت.</translation>
    </message>
    <message>
        <source>%1 out, wrong colour.</source>
        <comment>said when a game 3 player is out: the player&apos;s colour</comment>
        <translation>خرج %1، لون خاطئ.</translation>
    </message>
    <message>
        <source>%1 wins.</source>
        <comment>said when game 3 ends: the last player&apos;s colour</comment>
        <translation>فاز %1.</translation>
    </message>
    <message>
        <source>Level 4, levels 1 to 3 unavailable.</source>
        <comment>said when game 2 is chosen, which plays at level 4 only</comment>
        <translation>المستوى 4، المستويات من 1 إلى 3 غير متاحة.</translation>
    </message>
    <message>
        <source>Levels 1 to 4 available.</source>
        <comment>said when game 1 or 3 is chosen again after game 2</comment>
        <translation>المستويات من 1 إلى 4 متاحة.</translation>
    </message>
    <message>
        <source>Rules of the three games, F1</source>
        <comment>the help icon&apos;s description, said after its name</comment>
        <translation>قواعد الألعاب الثلاث، F1</translation>
    </message>
    <message>
        <source>Best scores and links</source>
        <comment>the info icon&apos;s description, said after its name</comment>
        <translation>أفضل النتائج والروابط</translation>
    </message>
</context>
<context>
    <name>Desktop</name>
    <message>
        <source>Memory Game</source>
        <translation>لعبة ذاكرة</translation>
    </message>
    <message>
        <source>Repeat a growing sequence of lights and tones on four coloured pads</source>
        <translation>أعد سلسلة تطول من الأضواء والأصوات على أربعة أزرار ملونة</translation>
    </message>
    <message>
        <source>memory;colors;colours;sequence;tones;lights;pads;</source>
        <translation>ذاكرة;ألوان;سلسلة;أصوات;أضواء;أزرار;</translation>
    </message>
    <message>
        <source>Memory game of lights and tones on four coloured pads</source>
        <translation>لعبة ذاكرة بالأضواء والأصوات على أربعة أزرار ملونة</translation>
    </message>
    <message>
        <source>Korvala trains visual and audio memory. The board has four coloured pads, blue, yellow, green and red, each with its own tone. The computer lights the pads one after the other and the players repeat the colours by clicking the pads, with five seconds for each colour. A face in the middle of the board smiles at a win and frowns at a mistake.</source>
        <translation>تدرّب Korvala الذاكرة البصرية والسمعية. في اللوحة أربعة أزرار ملونة، أزرق وأصفر وأخضر وأحمر، لكل منها صوته. يضيء الحاسوب الأزرار واحدًا بعد الآخر، ويعيد اللاعبون الألوان بالنقر على الأزرار، ولكل لون خمس ثوانٍ. ويبتسم وجه في وسط اللوحة عند الفوز ويعبس عند الخطأ.</translation>
    </message>
    <message>
        <source>Three games are on offer:</source>
        <translation>هناك ثلاث ألعاب:</translation>
    </message>
    <message>
        <source>Game 1: one player repeats a sequence that grows by one colour per turn, up to 8, 14, 20 or 31 colours depending on the level, played faster as it grows.</source>
        <translation>اللعبة 1: يعيد لاعب واحد سلسلة تطول لونًا في كل دور، حتى 8 أو 14 أو 20 أو 31 لونًا بحسب المستوى، وتزداد سرعتها كلما طالت.</translation>
    </message>
    <message>
        <source>Game 2: the computer gives the first colour only; each player repeats the sequence and adds a colour of their own.</source>
        <translation>اللعبة 2: يعطي الحاسوب اللون الأول فقط، ويعيد كل لاعب السلسلة ويضيف لونًا من اختياره.</translation>
    </message>
    <message>
        <source>Game 3: each player owns a colour; a missed or late colour is out, and the last colour left wins.</source>
        <translation>اللعبة 3: لكل لاعب لونه؛ يخرج اللون الذي يفوت أو يتأخر، ويفوز آخر لون يبقى.</translation>
    </message>
    <message>
        <source>The best score of each game is kept between runs.</source>
        <translation>تُحفظ أفضل نتيجة لكل لعبة من مرة إلى أخرى.</translation>
    </message>
</context>
<context>
    <name>Dialogs</name>
    <message>
        <source>LTR</source>
        <comment>the direction the language is written in: RTL for right to left, else LTR</comment>
        <translation>RTL</translation>
    </message>
</context>
<context>
    <name>Help</name>
    <message>
        <source>Korvala is a memory game of colours and tones for your desktop: 
the board lights its coloured pads and sounds their tones one after 
another, and you repeat them in the same order.</source>
        <translation>Korvala لعبة ذاكرة بالألوان والأصوات لحاسوبك: تضيء اللوحة أزرارها الملونة وتُسمعك أصواتها واحدًا بعد الآخر، وعليك أن تعيدها بالترتيب نفسه.</translation>
    </message>
    <message>
        <source>This program will train your visual memory and your audio memory.
Each game starts when clicking the START button.</source>
        <translation>هذه اللعبة تدرّب ذاكرتك البصرية وذاكرتك السمعية. تبدأ كل لعبة عندما تنقر على زر «ابدأ».</translation>
    </message>
    <message>
        <source>Game selector to 1. One player plays.
The purpose is to make the user replay the sequence played by 
the computer. </source>
        <translation>اختر اللعبة 1. يلعب لاعب واحد. الهدف هو أن تعيد السلسلة التي عزفها الحاسوب.</translation>
    </message>
    <message>
        <source>Korvala starts with just one colour. Repeat that color by 
clicking it.
Then Korvala replays this first color and adds one.
Repeat these 2 colors in order.
Then Korvala will duplicate these 2 first colors and add one.
Continue playing as long as you can repeat each sequence of 
colors correctly. </source>
        <translation>تبدأ Korvala بلون واحد فقط. أعده بالنقر عليه. ثم تعيد Korvala هذا اللون الأول وتضيف لونًا آخر. أعد هذين اللونين بالترتيب. بعد ذلك تعيد Korvala اللونين الأولين وتضيف لونًا جديدًا. واصل اللعب ما دمت تستطيع إعادة كل سلسلة دون خطأ.</translation>
    </message>
    <message>
        <source>The full length of the sequence is 8 colours at level 1,  14 colours 
at level 2, 20 colours at level 3 and 31 colours at level 4.
After 5th, 9th and 13th colour, Korvala increases speed.</source>
        <translation>طول السلسلة الكاملة 8 ألوان في المستوى 1، و14 لونًا في المستوى 2، و20 لونًا في المستوى 3، و31 لونًا في المستوى 4. بعد اللون الخامس والتاسع والثالث عشر تزداد سرعة Korvala.</translation>
    </message>
    <message>
        <source>When replaying the current sequence, the player is given a time 
delay of 5 seconds between clicking each colour.</source>
        <translation>عندما تعيد السلسلة، لديك 5 ثوانٍ للنقر على كل لون.</translation>
    </message>
    <message>
        <source>You succeed when you replay exactly  the full sequence at a 
given level with no error.
You loose when you click a false colour or if you wait beyond the 
time delay between two successive colours.</source>
        <translation>تفوز عندما تعيد السلسلة الكاملة للمستوى الذي اخترته دون أي خطأ. وتخسر إذا نقرت على لون خاطئ أو انتظرت بين لونين أكثر من الوقت المسموح.</translation>
    </message>
    <message>
        <source>Game selector to 2. Level is automatically switched to 4.
One or more players can play together.
The purpose is to create a longer and longer sequence of colors 
until a maximum of 31.</source>
        <translation>اختر اللعبة 2. يتحول المستوى وحده إلى 4. يمكن أن يلعب لاعب واحد أو أكثر معًا. الهدف هو بناء سلسلة ألوان تطول شيئًا فشيئًا حتى 31 لونًا.</translation>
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
        <translation>تعطي Korvala اللون الأول فقط من السلسلة. يعيده اللاعب الأول ويضيف لونًا. ثم يعيد اللاعب التالي اللونين الأولين ويضيف لونًا. وهكذا يعيد كل لاعب بدوره السلسلة كلها ويضيف لونًا. من يخطئ في إعادة السلسلة يخرج من اللعبة. ثم تبدأ اللعبة من جديد مع اللاعبين الباقين. يفوز آخر لاعب يبقى في اللعبة. ومن ينجح في إعادة أطول سلسلة، 31 لونًا، يفوز أيضًا.</translation>
    </message>
    <message>
        <source>Playing alone is obviously possible but the game will be less 
attractive as far as your can create a very repetitive sequence of 
colors.
But ... even with a repetitive sequence maybe you will get some 
difficulty to reach the maximum of 31 colors.</source>
        <translation>يمكنك طبعًا أن تلعب وحدك، لكن اللعبة تصبح أقل متعة لأنك تستطيع أن تصنع سلسلة مكررة جدًا. ولكن… حتى مع سلسلة مكررة، ليس من السهل الوصول إلى 31 لونًا!</translation>
    </message>
    <message>
        <source>As in game 1, each player is given a time delay of 5 seconds to 
repeat each color of the last sequence.</source>
        <translation>كما في اللعبة 1، لدى كل لاعب 5 ثوانٍ لإعادة كل لون من السلسلة.</translation>
    </message>
    <message>
        <source>Game selector to 3. Level is automatically switched to 4.
Two, three or four players can play together.
The longest sequence is 31.
Each player chooses a color and click ONLY that color.
Play like in game 1 except that each player clicks its chosen color 
in the right order.</source>
        <translation>اختر اللعبة 3. يتحول المستوى وحده إلى 4. يلعب معًا لاعبان أو ثلاثة أو أربعة. أطول سلسلة 31 لونًا. يختار كل لاعب لونًا وينقر على هذا اللون فقط. العب كما في اللعبة 1، إلا أن كل لاعب ينقر على لونه في مكانه الصحيح من السلسلة.</translation>
    </message>
    <message>
        <source>If a player fails to click his color in the proper sequence, he is 
eliminated and his color is also eliminated.
Also, if a player waits more than 5 seconds to click, he is 
eliminated.
Then Korvala starts a new sequence with the remaining 
colors.</source>
        <translation>اللاعب الذي لا ينقر على لونه في الوقت الصحيح يخرج، ويخرج لونه معه. ومن ينتظر أكثر من 5 ثوانٍ قبل أن ينقر يخرج أيضًا. ثم تبدأ Korvala سلسلة جديدة بالألوان الباقية.</translation>
    </message>
    <message>
        <source>The last color and last player in the game is the winner !</source>
        <translation>يفوز آخر لون يبقى في اللعبة ومعه لاعبه!</translation>
    </message>
    <message>
        <source>If the case of three players, start the game normally but DON&apos;T 
ANSWER to the first color played by Korvala.
This color will be eliminated and the three players play with the 
three remaining colors.</source>
        <translation>إذا كنتم ثلاثة لاعبين، ابدأوا اللعبة كالمعتاد ولكن لا تجيبوا على اللون الأول الذي تعزفه Korvala. يخرج هذا اللون، ويلعب اللاعبون الثلاثة بالألوان الثلاثة الباقية.</translation>
    </message>
    <message>
        <source>If the case of two players, each player chooses two colors to play 
with them. If one of his color is elimanated, he continues playing 
with his second color.</source>
        <translation>إذا كنتما لاعبين اثنين، يختار كل لاعب لونين ويلعب بهما. وإذا خرج أحد لونيه، يتابع اللعب باللون الآخر.</translation>
    </message>
    <message>
        <source>Enjoy the game.</source>
        <translation>استمتع باللعب!</translation>
    </message>
    <message>
        <source>Game %1 :</source>
        <comment>a game&apos;s heading in the help text</comment>
        <translation>اللعبة %1:</translation>
    </message>
</context>
<context>
    <name>Info</name>
    <message>
        <source>by %1</source>
        <comment>the author credit: the author&apos;s name</comment>
        <translation>من إعداد %1</translation>
    </message>
    <message>
        <source>%1 Group : Zendrik Software</source>
        <comment>the group&apos;s heading: the hosting service&apos;s name</comment>
        <translation>مجموعة %1: Zendrik Software</translation>
    </message>
    <message>
        <source>Best scores</source>
        <translation>أفضل النتائج</translation>
    </message>
    <message>
        <source>Game %1 :</source>
        <comment>a game&apos;s best score follows</comment>
        <translation>اللعبة %1:</translation>
    </message>
    <message numerus="yes">
        <source>%n colors</source>
        <comment>a best score: the number of colours repeated</comment>
        <translation>
            <numerusform>%n لون</numerusform>
            <numerusform>%n لون</numerusform>
            <numerusform>%n لونان</numerusform>
            <numerusform>%n ألوان</numerusform>
            <numerusform>%n لونًا</numerusform>
            <numerusform>%n لون</numerusform>
        </translation>
    </message>
    <message>
        <source>Unknown error.</source>
        <translation>خطأ غير معروف.</translation>
    </message>
</context>
</TS>
