/*
 * Holds the story's long texts and the closing banner as constants, with no logic of its own.
 * EndingFor picks one of the eight endings by its index, and TheEndPage copies the banner row by
 * row into its page. The views point at string literals, which last as long as the program, so
 * they can be passed around without anyone owning them. Line breaks are part of the prose, wrapped
 * by hand to under 80 columns; neighbouring literals are joined as they stand, so a line that
 * loses its line feed runs into the next.
 */
#include "story/passages.h"

namespace tarrow::passages {

namespace {

// At the bank, nothing done: both robbers come and nobody survives.
constexpr std::string_view kBankUnarmedEnding =
    "As you decide to head for home, you notice your ex-wife, Jackie and your\n"
    "daughter Katherine pushing through the tall glass doors of the Fourteenth\n"
    "National Bank. Katherine is clutching a pink balloon from the grand opening,\n"
    "and Jackie is digging through her purse, talking a mile a minute. Neither of\n"
    "them has seen you yet. You take one step toward them, and the doors behind\n"
    "you bang open.\n"
    "\n"
    "Two men in ski masks storm into the lobby. The first is big and broad, with\n"
    "cold, clever eyes and a shotgun braced against his hip. The second is\n"
    "smaller and twitchy, grinning stupidly as he swings a sawed off over the\n"
    "heads of the crowd.\n"
    "\n"
    "\"NOBODY MOVE! EVERYBODY ON THE FLOOR!\"\n"
    "\n"
    "Somebody screams. Katherine sees you across the marble floor, and her whole\n"
    "face lights up. \"DADDY!\" She tears loose from her mother's hand and runs to\n"
    "you. The small man spins toward the movement and fires before you can even\n"
    "open your mouth. Katherine crumples a few feet short of your arms. Jackie\n"
    "screams her name, and a second blast cuts the scream in half.\n"
    "\n"
    "You charge with nothing in your hands but rage. The big man turns almost\n"
    "lazily, levels the shotgun at your chest and squeezes the trigger.\n"
    "\n"
    "The floor comes up to meet you. The marble is cold against your cheek, and\n"
    "the last thing you see is a pink balloon bumping gently against the ceiling,\n"
    "high above the smoke.\n";

// At the bank, pills taken: the big man comes alone.
constexpr std::string_view kBankPillsEnding =
    "You glance nervously at your watch as you watch your ex-wife, Jackie and your\n"
    "daughter Katherine wait in line at the teller's window. Katherine is\n"
    "swinging on her mother's arm, chattering about the free balloons. The second\n"
    "hand sweeps around. 4:59... 5:00.\n"
    "\n"
    "The doors fly open. Only one man comes through them: the big one, the\n"
    "smart-looking one, the shotgun already up at his shoulder. There is no sign\n"
    "of his little partner. Wherever that one is today, he is not here.\n"
    "\n"
    "\"Nobody be a hero! Cash on the counter, NOW!\"\n"
    "\n"
    "He is alone, he knows it, and it makes him jumpy. When Katherine whimpers,\n"
    "his head snaps around and the shotgun follows it. The roar fills the lobby.\n"
    "Your daughter falls without a sound.\n"
    "\n"
    "A man in a rumpled suit at the deposit desk, a man you took for a bored\n"
    "accountant, pulls a badge and a pistol in one smooth motion. An undercover\n"
    "cop. Two shots. The gunman drops like a sack of wet sand.\n"
    "\n"
    "You are already running toward Katherine when the dying man's finger jerks\n"
    "on the trigger one last time. Something punches you in the back, hard, right\n"
    "along the spine, and your legs simply stop belonging to you. You hear Jackie\n"
    "screaming from very far away. The lights of the lobby swim and smear and\n"
    "fade, and you black out with your hand still reaching for your little girl.\n";

// At the bank, gun taken: Katherine is saved, Jackie is lost.
constexpr std::string_view kBankGunEnding =
    "You glance nervously at your watch as you keep an eye on your ex-wife, Jackie,\n"
    "and your daughter Katherine, who are filling out a form at the little desk\n"
    "by the window. Your palms are slick. 5:00 on the dot.\n"
    "\n"
    "The doors bang open and the smaller man bursts in first, the dumb-looking\n"
    "one, wild-eyed, waving the big man's shotgun around like a garden hose. His\n"
    "partner lumbers in behind him empty-handed, red in the face and muttering\n"
    "something about a dumpster.\n"
    "\n"
    "\"THIS IS A STICKUP! NOBODY MOVE!\" Nobody does, except Katherine, who sees\n"
    "you and starts to run. This time you are ready. You dive, scoop her up and\n"
    "roll behind a marble pillar as the shotgun thunders. Plaster rains down on\n"
    "the two of you. She is crying into your shirt, and she is whole.\n"
    "\n"
    "Jackie is not so lucky. She steps forward with her hands raised, trying to\n"
    "talk the little man down the way she always tried to talk everybody down. He\n"
    "panics. The second blast throws her back against the counter, and she slides\n"
    "to the floor and lies still.\n"
    "\n"
    "Then the police are everywhere: sirens, boots, shouting. The gunman goes\n"
    "down under three officers, kicking and squealing, and as they pin him to the\n"
    "marble, a small orange pill bottle rolls out of his pocket and rattles\n"
    "across the floor to rest against your shoe.\n"
    "\n"
    "You hold Katherine tighter and stare at that little bottle for a long time.\n";

// At the bank, gun and pills taken: nobody comes.
constexpr std::string_view kBankHappyEnding =
    "You glance at your watch and smile, striding over towards your ex-wife, \n"
    "Jackie, and your daughter Katherine. 5:00 comes. 5:01. 5:05. The big glass\n"
    "doors swing open and shut for old ladies with deposit slips and a boy\n"
    "selling candy bars, and for nobody else. No ski masks. No shotgun. No sawed\n"
    "off. Just the quiet hum of the Fourteenth National Bank on its opening day.\n"
    "\n"
    "Katherine spots you first. \"DADDY!\"\n"
    "\n"
    "She runs across the lobby and throws herself into your arms. You catch her\n"
    "and hold on a little too long and a little too tight. She smells like bubble\n"
    "gum and crayons. She is warm and loud and alive, and she wants to know if\n"
    "you saw the free balloons.\n"
    "\n"
    "Jackie follows more slowly, one eyebrow raised, the way she used to look at\n"
    "you when you showed up late with flowers from the gas station.\n"
    "\n"
    "\"Jake? What on earth are you doing here?\"\n"
    "\n"
    "You open your mouth to explain, and realise there is no way on earth to\n"
    "explain. So you just shrug and grin like a fool. \"I guess I just wanted to\n"
    "see you two.\"\n"
    "\n"
    "For a moment she studies your face. Then, to your surprise, she smiles, a\n"
    "real smile, the old one. \"Well,\" she says softly, \"I'm glad you're here.\"\n";

// At home, nothing done: the news tells of both deaths.
constexpr std::string_view kNewsUnarmedEnding =
    "You decide to call it a day.  You head back home to catch the local evening\n"
    "news, kick off your shoes and sink into the couch. Whatever was supposed to\n"
    "happen today, you tried. That has to count for something.\n"
    "\n"
    "The anchor's face turns grave.\n"
    "\n"
    "\"Tragedy struck this afternoon at the grand opening of the Fourteenth\n"
    "National Bank, where two armed men burst into the crowded lobby shortly\n"
    "after five o'clock. Before fleeing, the robbers opened fire, killing a young\n"
    "girl and her mother...\"\n"
    "\n"
    "The picture cuts to the bank. Yellow tape. Flashing lights. Two stretchers\n"
    "under white sheets rolling toward the curb. From the edge of the smaller one\n"
    "hangs a little hand, still holding the string of a pink balloon. And on the\n"
    "steps lies a red purse with a silly gold clasp, the purse you gave Jackie on\n"
    "your third anniversary.\n"
    "\n"
    "No. No, no, no.\n"
    "\n"
    "The remote slides out of your fingers. You try to stand, but your knees will\n"
    "not hold you. The room tilts and spins, the anchor's voice stretches into a\n"
    "long, low hum, and you collapse onto the carpet in front of the flickering\n"
    "screen.\n"
    "\n"
    "Somewhere far away, the weatherman promises a beautiful day tomorrow.\n";

// At home, pills taken: the news tells of Katherine's death.
constexpr std::string_view kNewsPillsEnding =
    "You decide to call it a day.  You head back home to catch the local evening\n"
    "news. You grab a soda from the fridge and drop into your chair, telling\n"
    "yourself you did what you could.\n"
    "\n"
    "\"Breaking news from downtown. A lone man armed with a shotgun robbed the\n"
    "Fourteenth National Bank during its grand opening this afternoon. Police say\n"
    "the robber opened fire when a child cried out, killing 7-year-old Katherine\n"
    "McCarthy. The gunman was shot dead at the scene by an undercover officer.\"\n"
    "\n"
    "You stop breathing.\n"
    "\n"
    "A school photo fills the screen. The gap in her front teeth. The crooked\n"
    "barrette you clipped into her hair last Sunday, while she told you all about\n"
    "the goldfish she was going to name after you.\n"
    "\n"
    "The soda can hits the floor. Something tears loose inside you, and before\n"
    "you know it you are on your feet, kicking the television clean off its\n"
    "stand. It crashes to the carpet in a spray of sparks and glass, and the\n"
    "anchor's voice dies in the middle of a word.\n"
    "\n"
    "You stumble into the bedroom, crawl into bed, pull the blanket over your\n"
    "head and curl up into a ball. You stay there, shaking, while the dark comes\n"
    "down and the silence in the house grows louder and louder.\n";

// At home, gun taken: the news tells of one death only.
constexpr std::string_view kNewsGunEnding =
    "You decide to call it a day. You head back home to catch the local evening\n"
    "news. Your feet ache, your clothes smell like a dumpster, and your hands\n"
    "will not quite stop shaking. You sit on the edge of the couch and wait.\n"
    "\n"
    "\"Our top story tonight: a robbery at the grand opening of the Fourteenth\n"
    "National Bank ended in bloodshed. Police say one robber stormed the lobby at\n"
    "five o'clock and shot and killed a customer, Miss Jaqueline McCarthy, before\n"
    "officers wrestled him to the ground. His accomplice was arrested outside.\n"
    "Police are asking any witnesses to come forward.\"\n"
    "\n"
    "Jackie.\n"
    "\n"
    "You sit there for a long time while the news rolls on to the weather and the\n"
    "ball scores. You think about the girl you married, about the way she laughed\n"
    "with her whole body, about every stupid fight you wish you could take back.\n"
    "You cry, and you are not ashamed of it.\n"
    "\n"
    "But under the grief there is something else, something quiet and steady. You\n"
    "could not stop all of it. Nobody could have. But you did not fail, either.\n"
    "Every door, every dollar, every key, every step you took today counted for\n"
    "something. Your work has paid off.\n"
    "\n"
    "You switch off the set. For the first time in what feels like a hundred\n"
    "years, you lie down, close your eyes and let yourself rest.\n";

// At home, gun and pills taken: the news tells of a happy opening.
constexpr std::string_view kNewsHappyEnding =
    "Deciding you've done all you can do, you rush home with a sense of cautious\n"
    "hope and switch on the local evening news. You perch on the edge of the\n"
    "couch, barely breathing, the remote clenched in your fist.\n"
    "\n"
    "\"...and the Fourteenth National Bank celebrated a very successful grand\n"
    "opening this afternoon: balloons, a brass band and free money cards for the\n"
    "kids. For more, we go live to Vicky Tellall at the bank.\"\n"
    "\n"
    "And there, beside the reporter, clutching a bright plastic card in both\n"
    "hands, is Katherine. Your Katherine. Gap-toothed, grinning, alive.\n"
    "\n"
    "\"So, young lady,\" Vicky Tellall asks, bending down with the microphone,\n"
    "\"what are you going to do with your brand new money card?\"\n"
    "\n"
    "\"I'm gonna save it ALL,\" Katherine announces, \"and buy my daddy a new video\n"
    "game, 'cause he's the best!\"\n"
    "\n"
    "Behind her, Jackie laughs and rolls her eyes at the camera, and she looks\n"
    "happier than you have seen her in years.\n"
    "\n"
    "You laugh out loud in your empty living room, and then you notice the tears\n"
    "running down your face. You let them come. Then you reach for the phone.\n"
    "Maybe, just maybe, the two of them would like to come over for dinner\n"
    "tonight. You could make spaghetti. Katherine always loved your spaghetti.\n";

}  // namespace

// The position is the meaning: EndingFor adds 4 when the player is not in the bank, 2 for the gun
// and 1 for the pills. Away from the bank with only the gun gives 4 + 2 = 6, kNewsGunEnding; in
// the bank with only the pills gives 1, kBankPillsEnding. kAftermaths in endings.cpp follows the
// same order, so entries have to be moved in both tables together. Entries four apart tell the
// same outcome, once seen in the lobby and once heard on the news, so a change to who lives
// belongs in both. A missing entry would still compile and leave an empty text at the end.
constexpr std::array<std::string_view, 8> kEndings = {
    kBankUnarmedEnding, kBankPillsEnding, kBankGunEnding, kBankHappyEnding,
    kNewsUnarmedEnding, kNewsPillsEnding, kNewsGunEnding, kNewsHappyEnding,
};

// Aftermath::kEpilogue stands at indexes 3 and 7 of kAftermaths, the two endings with both the gun
// and the pills taken. One of them plays in the lobby and the other in front of the television, so
// this text names neither place and has to stay true after both. Unlike the endings, it closes
// with a blank line of its own, which sets off whatever is printed next.
constexpr std::string_view kEpilogue =
    "You wake up with a start, shaking your head slightly. You glance around and \n"
    "realise where you are: your own bed, with the morning sun leaking through\n"
    "the blinds. Beside you, Jackie is curled up under the quilt, snoring softly,\n"
    "her hair a tangled mess on the pillow. The terrible day is over, for good.\n"
    "\n"
    "The bedroom door flies open. Katherine charges in at full speed, leaps onto\n"
    "the bed and lands right on your stomach. \"WAKE UP! WAKE UP! It's Saturday!\"\n"
    "Jackie groans and pulls the pillow over her head, laughing. You wrap your\n"
    "arms around the two of them and hold on tight. The three of you, together\n"
    "again, under one roof.\n"
    "\n"
    "Then Katherine wriggles free and dashes down the hall. A moment later a\n"
    "shriek of pure joy rings out from the other room: \"DADDY! You got TOE JAM\n"
    "AND EARL!!!\"\n"
    "\n"
    "Isn't life grand...\n"
    "\n";

// The death texts take the place of an ending, since EndingFor gives none while playerDied is set.
// They are wrapped more narrowly than the endings, to under 65 columns. This one tells the whole
// attack itself, from the dumpster to the shot, so it makes sense without a scene before it. The
// sawed off and the stupid grin are also how kBankUnarmedEnding describes the smaller robber, so a
// change to his looks or his weapon touches both texts.
constexpr std::string_view kDeathBackOfAlley =
    "Your last memory is of a man pulling a sawed off\n"
    "shotgun out of the dumpster. He turns around slowly, a stupid\n"
    "grin spreading across his face, and fires from the hip.\n"
    "You never even hear the second blast. The alley, the dumpster\n"
    "and the grey strip of sky above you fold in on themselves,\n"
    "and the darkness takes you.\n";

// Starts when the attack is already over and only mentions the man and his knife in passing, so
// the stabbing has to be told before this is shown. The door, the keys and the clock are hints for
// the next try and should keep matching things the player can act on. "Dumb-looking" is the same
// word kBankGunEnding uses for the smaller robber, which lets the player recognise him.
constexpr std::string_view kDeathKnife =
    "As the the images in your brain fade to black, you can't help\n"
    "but wonder where you went wrong. Was it the door? The keys?\n"
    "The clock? Maybe the dumb-looking man with the knife was never\n"
    "the problem. Maybe the problem was you, walking in here alone\n"
    "with nothing but good intentions.\n";

// Relies on a first shot that was told just before: "the pain you just felt" is that one, and the
// two fired here make up the three it speaks of. A change to the number of shots in either place
// has to keep that sum. "Smart-looking" ties the man to the big robber of kBankPillsEnding, who
// carries the shotgun there too.
constexpr std::string_view kDeathShotgun =
    "The pain you just felt as you lay there in a puddle of your own\n"
    "blood was only the first of three. The smart-looking man racks\n"
    "the shotgun and fires again, and again, at point blank range,\n"
    "each blast louder than the last. He was ready for you. Next\n"
    "time, you had better be ready for him.\n";

// clang-format off
constexpr std::array<std::string_view, 12> kTheEndBanner = {
    "                 ##########  ##                        #########                  ##",
    "                 ##########  ##                        #########                  ##",
    "                     ##      ##                        ##                         ##",
    "                     ##      ##                        ##                         ##",
    "                     ##      ## ####    ######         #######    ## ####    #### ##",
    "                     ##      ###   ##  ##    ##        #######    ###   ##  ##   ###",
    "                     ##      ##    ##  ########        ##         ##    ##  ##    ##",
    "                     ##      ##    ##  ##              ##         ##    ##  ##    ##",
    "                     ##      ##    ##  ##    ##        #########  ##    ##  ##   ###",
    "                     ##      ##    ##   ######         #########  ##    ##   #### ##",
    "",
    "                   ~~~~~~~~~~~~~~~~~~~~~~~~~~~~~ oOo ~~~~~~~~~~~~~~~~~~~~~~~~~~~~~",
};
// clang-format on

}  // namespace tarrow::passages
