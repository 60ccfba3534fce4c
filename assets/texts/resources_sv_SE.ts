<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sv_SE" sourcelanguage="en_US">
<context>
    <name></name>
    <message id="dialog.ok">
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message id="dialog.cancel">
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
    <message id="dialog.close">
        <source>Close</source>
        <translation>Stäng</translation>
    </message>
    <message id="homeScreen.play">
        <source>Play</source>
        <translation>Spela</translation>
    </message>
    <message id="homeScreen.getHints">
        <source>Get hints</source>
        <extracomment>Button, about 18 characters. Hints are the currency that pays for help.</extracomment>
        <translation>Skaffa tips</translation>
    </message>
    <message id="homeScreen.exitQuestion">
        <source>Do you want to leave the game?</source>
        <translation>Vill du avsluta spelet?</translation>
    </message>
    <message id="homeScreen.exit">
        <source>Exit</source>
        <extracomment>Button that closes the game, about 10 characters.</extracomment>
        <translation>Avsluta</translation>
    </message>
    <message id="levelPacksScreen.title">
        <source>Levels</source>
        <extracomment>Header, about 12 characters. A level is a pack of flags.</extracomment>
        <translation>Nivåer</translation>
    </message>
    <message id="levelPacksScreen.taviks">
        <source>Taviks</source>
        <extracomment>A tavik is one flag puzzle. This is the game's own word: do not translate it.</extracomment>
        <translation>Taviks</translation>
    </message>
    <message id="levelPacksScreen.points">
        <source>Points</source>
        <translation>Poäng</translation>
    </message>
    <message id="levelPacksScreen.start">
        <source>Start</source>
        <extracomment>Small button that opens a level, about 7 characters.</extracomment>
        <translation>Starta</translation>
    </message>
    <message id="levelPackScreen.commonTitle">
        <source>Level</source>
        <extracomment>Header. A space and the level's number are appended.</extracomment>
        <translation>Nivå</translation>
    </message>
    <message id="gameplayScreen.showFullAnswer">
        <source>Show the whole answer?</source>
        <translation>Visa hela svaret?</translation>
    </message>
    <message id="gameplayScreen.showACorrectAnswer">
        <source>Show one letter of your choice?</source>
        <extracomment>The player then taps the answer box to reveal. Two lines of about 22 characters.</extracomment>
        <translation>Visa en valfri bokstav?</translation>
    </message>
    <message id="gameplayScreen.removeLetters">
        <source>Remove up to three wrong letters?</source>
        <extracomment>Takes letters that are not in the answer off the keypad. Two lines of about 22 characters.</extracomment>
        <translation>Ta bort upp till tre felaktiga bokstäver?</translation>
    </message>
    <message id="gameplayScreen.showFirstClue">
        <source>Show a clue about this country?</source>
        <extracomment>A clue is a sentence about the country. Use another word than for the hints that pay for it.</extracomment>
        <translation>Visa en ledtråd om landet?</translation>
    </message>
    <message id="gameplayScreen.showSecondClue">
        <source>Show a second clue?</source>
        <translation>Visa en ledtråd till?</translation>
    </message>
    <message id="gameplayScreen.cost">
        <source>Cost</source>
        <extracomment>Begins the line "Cost : 3 hints".</extracomment>
        <translation>Kostnad</translation>
    </message>
    <message id="gameplayScreen.hints">
        <source>hints</source>
        <extracomment>Ends the line "Cost : 3 hints". The form must suit 2, 3, 4 and 15.</extracomment>
        <translation>tips</translation>
    </message>
    <message id="gameplayScreen.askFriends">
        <source>Ask your friends for help</source>
        <translation>Be dina vänner om hjälp</translation>
    </message>
    <message id="gameplayScreen.notEnoughHints">
        <source>Not enough hints</source>
        <extracomment>Headline above gameplayScreen.visitOurStore.</extracomment>
        <translation>För få tips</translation>
    </message>
    <message id="gameplayScreen.visitOurStore">
        <source>Want to get some more for free?</source>
        <extracomment>Follows "Not enough hints". OK opens the free hints screen; nothing is sold.</extracomment>
        <translation>Vill du skaffa fler gratis?</translation>
    </message>
    <message id="gameplayScreen.newHint">
        <source>You earned a hint!</source>
        <extracomment>Toast after a right answer, at most 45 characters.</extracomment>
        <translation>Du fick ett nytt tips!</translation>
    </message>
    <message id="gameplayScreen.wrongAnswer">
        <source>That's not it. Try again!</source>
        <extracomment>Toast, at most 45 characters.</extracomment>
        <translation>Fel svar. Försök igen!</translation>
    </message>
    <message id="gameplayScreen.almostGoodToast">
        <source>So close! Check your spelling.</source>
        <extracomment>Toast after a nearly right answer, at most 45 characters.</extracomment>
        <translation>Nästan! Kolla stavningen.</translation>
    </message>
    <message id="gameplayScreen.non-matching_removed">
        <source>No wrong letters left to remove.</source>
        <extracomment>Toast when the keypad has no wrong letter left to take away, at most 45 characters.</extracomment>
        <translation>Inga felaktiga bokstäver kvar att ta bort.</translation>
    </message>
    <message id="gameplayScreen.delicious">
        <source>Delicious</source>
        <extracomment>This and the next fifteen texts praise a right answer. Any sixteen different exclamations of up to 15 characters will do. They are shown in capitals with "!" appended, so Spanish starts with "¡" and French ends with a no-break space.</extracomment>
        <translation>Härligt</translation>
    </message>
    <message id="gameplayScreen.tasty">
        <source>Tasty</source>
        <translation>Läckert</translation>
    </message>
    <message id="gameplayScreen.cool">
        <source>Cool</source>
        <translation>Coolt</translation>
    </message>
    <message id="gameplayScreen.nice">
        <source>Nice</source>
        <translation>Snyggt</translation>
    </message>
    <message id="gameplayScreen.congrats">
        <source>Congrats</source>
        <translation>Grattis</translation>
    </message>
    <message id="gameplayScreen.super">
        <source>Super</source>
        <translation>Super</translation>
    </message>
    <message id="gameplayScreen.perfect">
        <source>Perfect</source>
        <translation>Perfekt</translation>
    </message>
    <message id="gameplayScreen.great">
        <source>Great</source>
        <translation>Toppen</translation>
    </message>
    <message id="gameplayScreen.divine">
        <source>Divine</source>
        <translation>Gudomligt</translation>
    </message>
    <message id="gameplayScreen.amazing">
        <source>Amazing</source>
        <translation>Otroligt</translation>
    </message>
    <message id="gameplayScreen.goodjob">
        <source>Good job</source>
        <translation>Bra jobbat</translation>
    </message>
    <message id="gameplayScreen.welldone">
        <source>Well done</source>
        <translation>Bra gjort</translation>
    </message>
    <message id="gameplayScreen.awesome">
        <source>Awesome</source>
        <translation>Grymt</translation>
    </message>
    <message id="gameplayScreen.impressive">
        <source>Impressive</source>
        <translation>Imponerande</translation>
    </message>
    <message id="gameplayScreen.remarkable">
        <source>Remarkable</source>
        <translation>Enastående</translation>
    </message>
    <message id="gameplayScreen.excellent">
        <source>Excellent</source>
        <translation>Utmärkt</translation>
    </message>
    <message id="levelup.title">
        <source>Level up!</source>
        <extracomment>Large headline when a new level opens, about 16 characters.</extracomment>
        <translation>Ny nivå!</translation>
    </message>
    <message id="levelup.summary">
        <source>You passed Level {0}</source>
        <extracomment>{0} is the number of the level before the one that opened. It may still have unsolved flags, so avoid "completed".</extracomment>
        <translation>Du klarade nivå {0}</translation>
    </message>
    <message id="levelup.description">
        <source>The next level is open, with {0} free hints.</source>
        <extracomment>{0} is the number of hints given, 2. About 45 characters.</extracomment>
        <translation>Nästa nivå är öppen och du får {0} gratistips.</translation>
    </message>
    <message id="levelup.continue">
        <source>Continue</source>
        <translation>Fortsätt</translation>
    </message>
    <message id="settingsScreen.title">
        <source>Settings</source>
        <extracomment>Header, about 12 characters.</extracomment>
        <translation>Inställningar</translation>
    </message>
    <message id="settingsScreen.social">
        <source>Social</source>
        <extracomment>Title above statistics, high scores and Facebook.</extracomment>
        <translation>Socialt</translation>
    </message>
    <message id="settingsScreen.media">
        <source>Media</source>
        <extracomment>Title above sound, vibration and language.</extracomment>
        <translation>Media</translation>
    </message>
    <message id="settingsScreen.others">
        <source>Others</source>
        <translation>Övrigt</translation>
    </message>
    <message id="settingsScreen.statistics">
        <source>Statistics</source>
        <extracomment>This and the following rows have room for about 22 characters.</extracomment>
        <translation>Statistik</translation>
    </message>
    <message id="settingsScreen.highScores">
        <source>High scores</source>
        <translation>Topplista</translation>
    </message>
    <message id="settingsScreen.likeOnFB">
        <source>Like on Facebook</source>
        <translation>Gilla på Facebook</translation>
    </message>
    <message id="settingsScreen.soundOn">
        <source>Sound on</source>
        <extracomment>The four sound and vibration rows name the present state, not what a tap does.</extracomment>
        <translation>Ljud på</translation>
    </message>
    <message id="settingsScreen.soundOff">
        <source>Sound off</source>
        <translation>Ljud av</translation>
    </message>
    <message id="settingsScreen.vibrationOn">
        <source>Vibration on</source>
        <translation>Vibration på</translation>
    </message>
    <message id="settingsScreen.vibrationOff">
        <source>Vibration off</source>
        <translation>Vibration av</translation>
    </message>
    <message id="settingsScreen.rate">
        <source>Rate us</source>
        <translation>Betygsätt spelet</translation>
    </message>
    <message id="settingsScreen.moreFreeApps">
        <source>More free apps</source>
        <translation>Fler gratisappar</translation>
    </message>
    <message id="settingsScreen.resetGame">
        <source>Reset game</source>
        <translation>Nollställ spelet</translation>
    </message>
    <message id="settingsScreen.resetQuestion">
        <source>Erase all your progress and start again?</source>
        <translation>Radera alla dina framsteg och börja om?</translation>
    </message>
    <message id="settingsScreen.reset">
        <source>Reset</source>
        <extracomment>Button that confirms erasing all progress, about 10 characters.</extracomment>
        <translation>Nollställ</translation>
    </message>
    <message id="iapScreen.title">
        <source>Get hints</source>
        <extracomment>Header of the free hints screen, about 12 characters.</extracomment>
        <translation>Skaffa tips</translation>
    </message>
    <message id="iapScreen.freeHints">
        <source>Free hints</source>
        <extracomment>Title above the gift button, about 16 characters.</extracomment>
        <translation>Gratistips</translation>
    </message>
    <message id="iapScreen.freeHintsDescription">
        <source>Look at an offer, earn hints</source>
        <extracomment>Small handwritten note beside the title, about 35 characters.</extracomment>
        <translation>Kolla in ett erbjudande och få tips</translation>
    </message>
    <message id="iapScreen.getHintsForFree">
        <source>Get hints for free</source>
        <extracomment>Caption under the gift button, about 26 characters.</extracomment>
        <translation>Skaffa gratistips</translation>
    </message>
    <message id="iapScreen.onlineToast">
        <source>You need an internet connection for this.</source>
        <extracomment>Toast when an action needs the network and there is none, at most 45 characters.</extracomment>
        <translation>Du behöver en internetanslutning.</translation>
    </message>
    <message id="statisticsScreen.title">
        <source>Statistics</source>
        <extracomment>Header, about 12 characters. The captions of this screen have room for about 15.</extracomment>
        <translation>Statistik</translation>
    </message>
    <message id="statisticsScreen.taviks">
        <source>Taviks</source>
        <extracomment>The game's own word for its flag puzzles: do not translate it.</extracomment>
        <translation>Taviks</translation>
    </message>
    <message id="statisticsScreen.guessedTaviks">
        <source>Guessed</source>
        <extracomment>Taviks solved.</extracomment>
        <translation>Lösta</translation>
    </message>
    <message id="statisticsScreen.points">
        <source>Points</source>
        <translation>Poäng</translation>
    </message>
    <message id="statisticsScreen.stars">
        <source>Stars</source>
        <translation>Stjärnor</translation>
    </message>
    <message id="statisticsScreen.levels">
        <source>Levels</source>
        <translation>Nivåer</translation>
    </message>
    <message id="statisticsScreen.guessTries">
        <source>Guesses</source>
        <extracomment>Answers given, right or wrong.</extracomment>
        <translation>Gissningar</translation>
    </message>
    <message id="statisticsScreen.unlockedLevels">
        <source>Unlocked</source>
        <extracomment>Levels that are open.</extracomment>
        <translation>Upplåsta</translation>
    </message>
    <message id="statisticsScreen.fullComplete">
        <source>Completed</source>
        <extracomment>Levels with every flag solved.</extracomment>
        <translation>Avklarade</translation>
    </message>
    <message id="statisticsScreen.hints">
        <source>Hints</source>
        <translation>Tips</translation>
    </message>
    <message id="statisticsScreen.unusedHints">
        <source>Unused</source>
        <extracomment>Hints the player still has.</extracomment>
        <translation>Oanvända</translation>
    </message>
    <message id="statisticsScreen.usedHints">
        <source>Used</source>
        <extracomment>Hints spent.</extracomment>
        <translation>Använda</translation>
    </message>
    <message id="statisticsScreen.other">
        <source>Other</source>
        <translation>Övrigt</translation>
    </message>
    <message id="statisticsScreen.firstRun">
        <source>First played</source>
        <extracomment>Followed by a date.</extracomment>
        <translation>Började spela</translation>
    </message>
    <message id="statisticsScreen.appSince">
        <source>Playing for</source>
        <extracomment>Followed by the time since the first game, such as "3 days".</extracomment>
        <translation>Har spelat i</translation>
    </message>
    <message id="leaderboard.title">
        <source>High scores</source>
        <translation>Topplista</translation>
    </message>
    <message id="leaderboard.message">
        <source>Every flag you solve adds its stars to your score on this device.</source>
        <translation>Stjärnorna för varje flagga du klarar läggs till dina poäng på den här enheten.</translation>
    </message>
    <message id="leaderboard.latest">
        <source>Latest score</source>
        <translation>Senaste poäng</translation>
    </message>
    <message id="leaderboard.best">
        <source>Best score</source>
        <translation>Bästa poäng</translation>
    </message>
    <message id="offer.title">
        <source>Daily offer</source>
        <translation>Dagens erbjudande</translation>
    </message>
    <message id="offer.description">
        <source>Have a look at our other games and get {0} free hints.</source>
        <extracomment>{0} is the number of hints given, 10.</extracomment>
        <translation>Ta en titt på våra andra spel och få {0} gratistips.</translation>
    </message>
    <message id="offer.visit">
        <source>Take a look</source>
        <extracomment>Button that opens the page of our other games, about 12 characters.</extracomment>
        <translation>Ta en titt</translation>
    </message>
    <message id="offer.taken">
        <source>Today's reward is yours. Come back tomorrow for more!</source>
        <extracomment>Shown once today's hints have been collected.</extracomment>
        <translation>Dagens belöning är din. Kom tillbaka i morgon för mer!</translation>
    </message>
    <message id="share.title">
        <source>Flag copied</source>
        <translation>Flaggan har kopierats</translation>
    </message>
    <message id="share.pictureCopied">
        <source>The flag is on your clipboard. Paste it into your post.</source>
        <extracomment>A post on a social network, in which the player asks friends for help.</extracomment>
        <translation>Flaggan finns i urklipp. Klistra in den i ditt inlägg.</translation>
    </message>
    <message id="share.continue">
        <source>Continue</source>
        <translation>Fortsätt</translation>
    </message>
</context>
</TS>
