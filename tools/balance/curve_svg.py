"""docs/balance.svg: the lowest skill that wins each day, drawn by hand as SVG, with the chapters."""
from xml.sax.saxutils import escape

# The chapters of the campaign (their first and last day) and what each brings.
CHAPTERS = [
    (1, 3, "Ruby, plants"),
    (4, 6, "Emerald, knight"),
    (7, 9, "Crystal dragon, archer"),
    (10, 11, "Tornado"),
    (12, 14, "rogue, paladin"),
    (15, 18, "Topaz, red wizard"),
    (19, 21, "1 crystal, bard"),
    (22, 22, "blue wizard"),
    (23, 25, "2 crystals, chemist"),
    (26, 26, "green wizard"),
    (27, 29, "3 crystals"),
    (30, 30, "boss"),
]
LAST_DAY = 30

WIDTH, HEIGHT = 960, 460
LEFT, RIGHT, TOP, BOTTOM = 64, 20, 92, 56


def x_of(day):
    return LEFT + (day - 0.5) * (WIDTH - LEFT - RIGHT) / LAST_DAY


def y_of(skill):
    return TOP + (1 - skill) * (HEIGHT - TOP - BOTTOM)


def draw(points, title="The lowest skill of the built-in player that wins each day on seeds 1 to 5"):
    """SVG text for {day: skill or None}; None (not won even at skill 1) is a red cross at the top."""
    out = [f'<svg xmlns="http://www.w3.org/2000/svg" width="{WIDTH}" height="{HEIGHT}" '
           f'viewBox="0 0 {WIDTH} {HEIGHT}" font-family="DejaVu Sans, sans-serif" font-size="12">',
           f'<rect width="{WIDTH}" height="{HEIGHT}" fill="#fffdf7"/>',
           f'<text x="{WIDTH / 2}" y="22" text-anchor="middle" font-size="15" font-weight="bold">'
           f'{escape(title)}</text>']
    for i, (first, last, label) in enumerate(CHAPTERS):
        x0, x1 = x_of(first - 0.5), x_of(last + 0.5)
        fill = "#f1e6d2" if i % 2 == 0 else "#e3ecf3"
        out.append(f'<rect x="{x0:.1f}" y="{TOP}" width="{x1 - x0:.1f}" height="{HEIGHT - TOP - BOTTOM}" '
                   f'fill="{fill}"/>')
        # Labels stagger on two rows so the narrow chapters' do not run into each other.
        ly = TOP - 10 - (i % 2) * 16
        out.append(f'<text x="{(x0 + x1) / 2:.1f}" y="{ly}" text-anchor="middle" font-size="10.5" '
                   f'fill="#5a4630">{escape(label)}</text>')
        out.append(f'<line x1="{x0:.1f}" y1="{ly + 3}" x2="{x0:.1f}" y2="{HEIGHT - BOTTOM}" stroke="#b9a88e" '
                   f'stroke-width="1"/>')
    for tick in range(0, 11, 2):
        skill = tick / 10
        y = y_of(skill)
        out.append(f'<line x1="{LEFT}" y1="{y:.1f}" x2="{WIDTH - RIGHT}" y2="{y:.1f}" stroke="#c8c0b4" '
                   f'stroke-dasharray="3 4" stroke-width="0.8"/>')
        out.append(f'<text x="{LEFT - 8}" y="{y + 4:.1f}" text-anchor="end">{skill:.1f}</text>')
    for day in range(1, LAST_DAY + 1):
        out.append(f'<text x="{x_of(day):.1f}" y="{HEIGHT - BOTTOM + 18}" text-anchor="middle">{day}</text>')
    out.append(f'<text x="{(LEFT + WIDTH - RIGHT) / 2}" y="{HEIGHT - 14}" text-anchor="middle">day</text>')
    out.append(f'<text x="18" y="{(TOP + HEIGHT - BOTTOM) / 2}" text-anchor="middle" '
               f'transform="rotate(-90 18 {(TOP + HEIGHT - BOTTOM) / 2})">lowest skill that wins</text>')
    out.append(f'<rect x="{LEFT}" y="{TOP}" width="{WIDTH - LEFT - RIGHT}" height="{HEIGHT - TOP - BOTTOM}" '
               f'fill="none" stroke="#6b5a45"/>')
    # The curve: a line through the days measured in a row, a dot on each.
    days = sorted(points)
    run = []
    for day in days + [None]:
        if day is not None and points[day] is not None and (not run or run[-1] == day - 1):
            run.append(day)
            continue
        if len(run) > 1:
            path = " ".join(f"{x_of(d):.1f},{y_of(points[d]):.1f}" for d in run)
            out.append(f'<polyline points="{path}" fill="none" stroke="#b3361f" stroke-width="2.2"/>')
        run = [day] if day is not None and points[day] is not None else []
    for day in days:
        skill = points[day]
        if skill is None:
            x, y = x_of(day), y_of(1) + 12
            out.append(f'<path d="M{x - 5:.1f},{y - 5:.1f} l10,10 m0,-10 l-10,10" stroke="#d00" stroke-width="2">'
                       f'<title>day {day}: not won on every seed at skill 1</title></path>')
            continue
        out.append(f'<circle cx="{x_of(day):.1f}" cy="{y_of(skill):.1f}" r="4" fill="#b3361f" stroke="#fff" '
                   f'stroke-width="1.2"><title>day {day}: {skill:.2f}</title></circle>')
    if any(skill is None for skill in points.values()):
        out.append(f'<text x="{WIDTH - RIGHT}" y="{HEIGHT - 14}" text-anchor="end" fill="#d00">'
                   f'× not won on every seed even at skill 1</text>')
    out.append("</svg>")
    return "\n".join(out) + "\n"
