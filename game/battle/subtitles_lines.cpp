/*
 * Holds the lyrics and builds the timetable that says when each line is on screen, who sings it
 * and what the font clock does. The times come from the song's line starts, and a short list of
 * exceptions adds the singer changes. The table is built on the first request and shared by every
 * caller after that. A row's line number is also the index of its slice in the lyrics, so adding
 * or removing a slash shifts every later line against its time and singer.
 */
#include "game/battle/subtitles_lines.h"

#include "game/music/sung_lines.h"

namespace qm::game {

// The sung song's lines, one slice per line between the "/" marks; slice 0 is
// empty and the last slice (a blank) is never shown.
const char* const kSongLyrics =
    "/"
    "Снова тихо в этом зале\n/"
    "Снова ждут меня враги\n/"
    "Ты пришла сюда устало\n/"
    "Сердце, крепче береги\n\n/"
    "Песня гаснет, песня тлеет\n/"
    "Кости встали у стены\n/"
    "Кто из нас сейчас сильнее\n/"
    "Мы узнаем до весны\n\n/"
    "Шаг налево, шаг направо\n/"
    "Клетка белая тесна\n/"
    "Это старая забава\n/"
    "Но она нам не ясна\n\n/"
    "Три судьи стоят у края\n/"
    "Каждый помнит свой удар\n/"
    "Я тебя не отпускаю\n/"
    "Ты несёшь мой алый жар\n\n/"
    "Слушай, как звенят ножи\n/"
    "Слушай, как поёт металл\n/"
    "Ты мне правду расскажи\n/"
    "Кто тебя сюда позвал\n\n/"
    "Я устал считать удары\n/"
    "Я устал смотреть во тьму\n/"
    "Мы с тобой не пара\n/"
    "Но я время не верну\n\n/"
    "Черепа раскрыли пасти\n/"
    "Белый луч прорезал мрак\n/"
    "Не проси у нас пощады\n/"
    "Не подашь ты нам и знак\n\n/"
    "Прыгай выше, падай ниже\n/"
    "Синий цвет тебя ведёт\n/"
    "Мы стоим к тебе всё ближе\n/"
    "Кто же первым упадёт\n\n/"
    "Этот танец бесконечен\n/"
    "Этот зал без окон тут\n/"
    "Каждый вечер, каждый вечер\n/"
    "Снова те же пять минут\n\n/"
    "Я смеюсь, но мне не смешно\n/"
    "Я молчу, но я кричу\n/"
    "Всё давно предрешено\n/"
    "Я тебя не отпущу\n\n/"
    "Посмотри, как дрогнул воздух\n/"
    "Посмотри, как стынет кровь\n/"
    "Никогда не будет поздно\n/"
    "Начинать всё вновь и вновь\n\n/"
    "Ты держись за эту ноту\n/"
    "Ты держись за этот свет\n/"
    "Мы закончим нашу работу\n/"
    "Даже если сил уж нет\n\n/"
    "Рыжий цвет велит не мешкать\n/"
    "Стой на месте, и беда\n/"
    "Здесь любая пешка\n/"
    "Может стать ферзём всегда\n\n/"
    "Пой со мной, пока не поздно\n/"
    "Пой со мной, пока живёшь\n/"
    "Это небо без звёзд\n/"
    "Ты его не обойдёшь\n\n/"
    "Мы когда-то были рядом\n/"
    "Мы когда-то были мы\n/"
    "Нынче смотрим только взглядом\n/"
    "Из холодной тишины\n\n/"
    "Кость за костью, нож за ножом\n/"
    "Ритм не даст тебе уйти\n/"
    "Мы друг друга бережём\n/"
    "Только нам не по пути\n\n/"
    "Сердце бьётся, сердце скачет\n/"
    "Между стен из серых плит\n/"
    "Кто-то здесь сегодня плачет\n/"
    "Кто-то снова победит\n\n/"
    "Отпусти меня, прошу я\n/"
    "Отпусти и уходи\n/"
    "Эту песню роковую\n/"
    "Не оставишь позади\n\n/"
    "Разлетятся в пыль осколки\n/"
    "Если дрогнет вдруг рука\n/"
    "Все слова мои так колки\n/"
    "Все дороги — на века\n\n/"
    "Я ещё стою на месте\n/"
    "Я ещё держу удар\n/"
    "Мы сегодня снова вместе\n/"
    "Мы сгораем, как пожар\n\n/"
    "Кто-то скажет: всё напрасно\n/"
    "Кто-то скажет: это сон\n/"
    "Но пока горит так ясно\n/"
    "Этот алый мой огонь\n\n/"
    "Тише, тише, слышишь эхо\n/"
    "Это мы в пустом краю\n/"
    "Нет ни слёз уже, ни смеха\n/"
    "Только песню я пою\n\n/"
    "Голоса смешались вместе\n/"
    "Не понять, кто говорит\n/"
    "Все мы здесь на этом месте\n/"
    "\n\n/"
    "Я последний, кто остался\n/"
    "Я последний, кто стоит\n/"
    "Я так долго не сдавался\n/"
    "Пусть же песня победит\n\n/"
    "Вот и всё, погасли свечи\n/"
    "Вот и кончен этот бой\n/"
    "До свидания, до встречи\n/"
    "Я останусь здесь, с тобой\n\n/"
    " ";

namespace {
struct RowExtra {
    int line;
    Singer singer;
    SingerClock clock;
};
// Where the singer changes, and the mixed verse where the fonts change at random.
constexpr RowExtra kExtras[] = {
    {21, Singer::Tolv, SingerClock::None},  {29, Singer::Kelvo, SingerClock::None},
    {39, Singer::Veyra, SingerClock::None}, {58, Singer::Kelvo, SingerClock::None},
    {62, Singer::Tolv, SingerClock::None},  {76, Singer::Veyra, SingerClock::None},
    {92, Singer::Keep, SingerClock::Restart}, {95, Singer::Tolv, SingerClock::Stop},
    {97, Singer::Kelvo, SingerClock::None}, {99, Singer::Veyra, SingerClock::None},
};
// Line 5 is held a little into line 6.
constexpr int kHeldLine = 5;
constexpr double kHeldUntil = 8.7;
}  // namespace

// The function-local static is filled once, on the first call, and the returned reference stays
// valid for the rest of the program.
const std::array<SubtitleRow, kSubtitleLines>& subtitle_rows() {
    static const std::array<SubtitleRow, kSubtitleLines> rows = [] {
        const auto& starts = sung_line_starts();
        std::array<SubtitleRow, kSubtitleLines> r{};
        for (int n = 1; n <= kSubtitleLines; ++n) {
            // Each line ends where the next begins: row 1 runs from starts[0] to starts[1], and
            // row 100 from starts[99] to starts[100]. The list of starts therefore needs one entry
            // more than there are lines. Singer and clock are left out here and take their
            // defaults, Keep and None.
            r[n - 1] = {n, starts[n - 1], n == kHeldLine ? kHeldUntil : starts[n]};
            // Entries are matched by number, so their order in the list does not matter unless two
            // name the same line; then the later one wins.
            for (const RowExtra& e : kExtras)
                if (e.line == n) {
                    r[n - 1].singer = e.singer;
                    r[n - 1].clock = e.clock;
                }
        }
        return r;
    }();
    return rows;
}

}  // namespace qm::game
