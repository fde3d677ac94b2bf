// The Russian texts: the game's own, exactly as it always drew them.
#include "lang/texts.h"

namespace lang {

// The initializers must keep the order in which ProgramTexts declares its members. The answer keys
// pair Д with L and Н with Y, the Latin letters on the same keys, so Y means no here although it
// means yes in the English table. Lengths count in characters, not bytes: the resume question has
// exactly the 30 characters its line allows, but 53 bytes in UTF-8, since each of its 23 Cyrillic
// letters takes two. A longer wording would not fit.
const ProgramTexts RUSSIAN_TEXTS = {
    .windowTitle = "Биржа",

    .quotesHeading = " Компания         Курс акций   Дивиденды",
    .companyShares = "    Компания    Количество",
    .offered = "предложено",
    .buyHeadingX = 231,

    .monthNames = {"", "январь", "февраль", "март", "апрель", "май", "июнь", "июль", "август",
                   "сентябрь", "октябрь", "ноябрь", "декабрь"},

    .quitQuestion = "Выйти из программы?",
    .quitQuestionX = 386,
    .quitChoices = " (Д/Н)",
    .yesKeys = "ДдLl",
    .noKeys = "НнYy",

    .resumeQuestion = "Продолжить начатую игру? (Д/Н)",

    .startCash = {"На начало игры Ваш капитал составлял ", " наличными", 60, 355},
    .cashNow = {"Теперь у Вас ", "  наличными", 150, 258},
    .unchanged = {"Ваш капитал в акциях не изменился и составляет ", "", 60, 436},
    .besides = "Кроме того, Ваш капитал в акциях",
    .besidesX = 153,
    .rose = "увеличился с ",
    .fell = "уменьшился с ",
    .to = " до ",
    .changeX = 150,

    .monthClosed = "Месяц закрыт, теперь ",
    .cashStatus = ". Наличные: ",
    .capitalStart = "Капитал на начало игры: ",
    .capitalNow = "Капитал теперь: ",

    .fileNotFound = {"Файл ", " не найден"},
    .fileDamaged = {"Файл ", " повреждён"},
    .fileNoMemory = {"Не хватает памяти для файла ", ""},

    .badFileName = "Ошибка в задании имени файла",
    .badTopicNumber = "Ошибка в задании номера Topic",
    .strokedFontRejected = "файл RussFont.Fnt не найден",
    .windowErrors = {"Ошибка в задании номера окна", "Окно с данным номером уже существует",
                     "Окна с данным номером не существует"},
};

}  // namespace lang
