// The English texts. The report's lines and the quit question are set
// where their length puts them in the middle of their boxes; the answer
// keys are Y and N and the keys that carry them on a Russian keyboard (Н
// and Т).
#include "lang/texts.h"

namespace lang {

const ProgramTexts ENGLISH_TEXTS = {
    .windowTitle = "Bourse",

    .quotesHeading = " Company          Share price  Dividends",
    .companyShares = "    Company       Shares",
    .offered = "  offered",
    .buyHeadingX = 255,

    .monthNames = {"", "January", "February", "March", "April", "May", "June", "July", "August",
                   "September", "October", "November", "December"},

    .quitQuestion = "Quit the program?",
    .quitQuestionX = 393,
    .quitChoices = " (Y/N)",
    .yesKeys = "YyНн",
    .noKeys = "NnТт",

    .resumeQuestion = "Resume your last game? (Y/N)",

    .startCash = {"At the start of the game you had ", " in cash", 89, 352},
    .cashNow = {"Now you have ", " in cash", 165, 268},
    .unchanged = {"The value of your shares is unchanged at ", "", 89, 417},
    .besides = "In addition, the value of your shares",
    .besidesX = 137,
    .rose = "rose from ",
    .fell = "fell from ",
    .to = " to ",
    .changeX = 165,

    .monthClosed = "Month closed, now ",
    .cashStatus = ". Cash: ",
    .capitalStart = "Capital at the start: ",
    .capitalNow = "Capital now: ",

    .fileNotFound = {"File ", " not found"},
    .fileDamaged = {"File ", " is damaged"},
    .fileNoMemory = {"Not enough memory for file ", ""},

    .badFileName = "Error in the file name",
    .badTopicNumber = "Error in the topic number",
    .strokedFontRejected = "file RussFont.Fnt not found",
    .windowErrors = {"Error in the window number", "A window with this number already exists",
                     "There is no window with this number"},
};

}  // namespace lang
