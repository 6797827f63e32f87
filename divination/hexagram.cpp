/*
 * Turns random percents into coins, three coins into a line, three lines into a trigram number
 * from 1 to 8, and an upper and a lower trigram into a hexagram number through TrigramTable.
 * HexagramName and the interpretation look-ups then take that hexagram number. Each look-up checks
 * its number against its range and throws VError before any array or list is indexed. The
 * Interpretations overloads only choose the list and pass it on to the LineList versions.
 */
#include "hexagram.h"

#include "platform/linelist.h"
#include "platform/randomsource.h"
#include "platform/verror.h"

#include <cmath>

const std::array<std::array<std::uint8_t, 8>, 8> TrigramTable = {{
    {1, 10, 13, 25, 44, 6, 33, 12},
    {43, 58, 49, 17, 28, 47, 31, 45},
    {14, 38, 30, 21, 50, 64, 56, 35},
    {34, 54, 55, 51, 32, 40, 62, 16},
    {9, 61, 37, 42, 57, 59, 53, 20},
    {5, 60, 63, 3, 48, 29, 39, 8},
    {26, 41, 22, 27, 18, 4, 52, 23},
    {11, 19, 36, 24, 46, 7, 15, 2},
}};

const std::array<const char*, HexagramCount> HexagramNames = {
    " Цянь. Творчество.",
    " Кунь. Исполнение.",
    " Чжунь. Начальная трудность.",
    " Мын. Ошибки молодости.",
    " Сюй. Ожидание.",
    " Сун. Конфликт.",
    " Ши. Войско.",
    " Би. Сближение.",
    " Сяо-чу. Воспитание малым.",
    " Ли. Наступление.",
    " Тай. Рассвет.",
    " Пи. Упадок.",
    " Тун жэнь. Единомышленники.",
    " Дао-ю. Обладание великим.",
    " Цянь. Смирение.",
    " Юй. Вольность.",
    " Суй. Последование.",
    " Гу. Исправление испорченного.",
    " Линь. Посещение.",
    " Гуань. Созерцание.",
    " Ши-хо. Стиснутые зубы.",
    " Би. Убранство.",
    " Бо. Разрушение.",
    " Фу. Возвращение.",
    " У-ван. Беспорочность.",
    " Да-чу. Воспитание великим.",
    " И. Питание.",
    " Да-го. Превосходство великого.",
    " Си-кань. Повторная опасность.",
    " Ли. Сияние.",
    " Сянь. Взаимодействие.",
    " Хэн. Постоянство.",
    " Дунь. Бегство.",
    " Да-чжуань. Мощь великого.",
    " Цзинь. Восход.",
    " Мин-и. Затмение света.",
    " Цзя-жэнь. Семья.",
    " Куй. Разлад.",
    " Цзянь. Препятствие.",
    " Цзе. Освобождение.",
    " Сунь. Убыль.",
    " И. Приумножение.",
    " Гуай. Прорыв.",
    " Гоу. Приход на встречу.",
    " Цуй. Воссоединение.",
    " Шэн. Подъем.",
    " Кунь. Истощение.",
    " Цзин. Колодец.",
    " Гэ. Смена.",
    " Дин. Жертвенник.",
    " Чжэнь. Пробуждение, гром.",
    " Гэнь. Сосредоточенность.",
    " Цзянь. Течение.",
    " Гуй-мэй. Невеста.",
    " Фын. Изобилие.",
    " Люй. Странствие.",
    " Сунь. Проникновение.",
    " Дуй. Радость.",
    " Хуань. Раздробление.",
    " Цзе. Ограничение.",
    " Чжун-фу. Внутренняя правда.",
    " Сяо-го. Превосходство малого.",
    " Цзи-цзи. Законченность.",
    " Вэй-цзи. Незаконченность.",
};

namespace {

// Keeps every later index n - 1 within 0 to 63; the message carries the rejected number.
void checkHexagramNumber(int n) {
    if (n < 1 || n > HexagramCount)
        throw VError(QStringLiteral("Номер гексаграммы %1 вне пределов от 1 до 64").arg(n));
}

void checkTrigramNumber(int t) {
    if (t < 1 || t > 8)
        throw VError(QStringLiteral("Номер триграммы %1 вне пределов от 1 до 8").arg(t));
}

} // namespace

// Worked: r = 50 gives 0.5, which rounds to even, so 0; r = 51 gives 0.51, which rounds to 1.
int CoinFromPercent(int r) {
    // nearbyint rounds in the default mode, to nearest with ties to even.
    return static_cast<int>(std::nearbyint(r / 100.0));
}

int ThrowCoin(RandomSource& random) {
    return CoinFromPercent(random.nextPercent());
}

// The parity of the sum: coins 1, 0, 1 sum to 2 and give 0; coins 1, 1, 1 give 1.
int LineFromCoins(int coin1, int coin2, int coin3) {
    return (coin1 + coin2 + coin3) % 2;
}

// Worked: a = 1, b = 0, c = 1 gives 1 + 4 + 0 + 1 = 6; lines of 0 or 1 keep the result within 1 to
// 8.
int TrigramFromLines(int a, int b, int c) {
    return 1 + 4 * a + 2 * b + c;
}

// Both numbers are checked first, so the row upper - 1 and the column lower - 1 stay within 0 to
// 7.
int FindHexagram(int upper, int lower) {
    checkTrigramNumber(upper);
    checkTrigramNumber(lower);
    return TrigramTable[upper - 1][lower - 1];
}

QString HexagramName(int n) {
    checkHexagramNumber(n);
    return QString::fromUtf8(HexagramNames[n - 1]);
}

// Only the hexagram number is checked; the text returned depends only on which list the caller
// passes.
QString StandardInterpretation(const LineList& list, int n) {
    checkHexagramNumber(n);
    return list.at(n - 1);
}

QString CommentaryInterpretation(const LineList& list, int n) {
    checkHexagramNumber(n);
    return list.at(n - 1);
}

// TellBox serves the standard text and TellBox1 the commentary.
QString StandardInterpretation(const Interpretations& texts, int n) {
    return StandardInterpretation(texts.TellBox, n);
}

QString CommentaryInterpretation(const Interpretations& texts, int n) {
    return CommentaryInterpretation(texts.TellBox1, n);
}
