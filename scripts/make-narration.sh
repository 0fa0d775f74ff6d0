#!/usr/bin/env bash
# Makes the wizard's spoken guide, sonidos/Asistente.mp3, with a Spanish voice.
# Each stretch of speech is padded with silence so that it starts at the second the
# wizard's tour expects it (the tour follows the recording by its position), and the
# whole recording ends a little after the last stretch.
#
# Usage: make-narration.sh OUTPUT.mp3 [WAV_DIR]
#   WAV_DIR, when given, keeps the padded WAV (narration.wav) and each spoken piece.
# Needs espeak-ng, sox and lame; exits 3 when one of them is missing.
set -euo pipefail

out=${1:?usage: make-narration.sh OUTPUT.mp3 [WAV_DIR]}
keep=${2:-}

for tool in espeak-ng sox lame; do
  if ! command -v "$tool" >/dev/null 2>&1; then
    echo "make-narration: $tool is not installed; the narration is not made" >&2
    exit 3
  fi
done

rate=22050
# The end of the last stretch, and of the recording.
total=410.0

# start second | text. A start must leave room for the speech before it.
segments=(
  "0.5|Bienvenido al asistente de Dalvora para crear participaciones. Esta ayuda hablada le explica el asistente paso a paso."
  "14.13|En el recuadro Fecha del sorteo, escriba el día, el mes y el año del sorteo. Modifique las fechas siempre desde aquí."
  "31.48|El resumen del trabajo a realizar muestra el coste del boleto, el número de boletos y lo que sobra."
  "42.4|El importe total jugado es el dinero que se juega."
  "48.157|El coste del boleto no lleva el donativo."
  "51.7584|Indique si hay donativo o recargo."
  "59.21|Para ampliar un trabajo ya realizado, escriba en Empezar la numeración el número con el que debe empezar la nueva tanda de participaciones. Así la numeración sigue donde terminó el trabajo anterior."
  "95|Si juega varios números, el importe total es la suma de todos."
  "121.1683|Puede poner varios números en juego. Escríbalos en la caja de números, uno debajo de otro, y ajuste después el tamaño de las cajas del boleto."
  "135.5|En Otros datos escriba el depositario y la autorización. Puede poner en estas cajas las líneas que quiera."
  "167.7373|Ahora pasamos a la pestaña de datos publicitarios."
  "189.6146|En Datos del anunciante escriba el nombre, la dirección, la localidad, el código postal, la provincia, el teléfono y el fax del anunciante."
  "207.316|Si marca esta casilla, los cambios de los datos del anunciante no se tendrán en cuenta, salvo el logotipo."
  "241.9533|Con el botón Seleccionar logotipo elija la imagen del anunciante."
  "252.319|Con el botón Abrir archivo abra un trabajo ya guardado."
  "260.0835|Con el botón Abrir modelo elija un modelo o plantilla. Hay modelos de tres y de cuatro participaciones por página. Elija el que corresponda a su papel."
  "341.9231|La referencia de cada modelo indica cuántas participaciones lleva por página."
  "361.5|Los formatos para impresoras de chorro de tinta llevan los márgenes que estas impresoras necesitan. Elija uno de ellos si imprime con una de estas impresoras. Con esto termina la ayuda del asistente."
)

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

pieces=()
at=0 # samples written so far
n=0
for seg in "${segments[@]}"; do
  start=${seg%%|*}
  text=${seg#*|}
  n=$((n + 1))
  raw="$work/raw$n.wav"
  piece="$work/piece$n.wav"
  espeak-ng -v es -s 160 -w "$raw" "$text"
  # Drop the voice's own leading and trailing silence so the speech starts on time.
  sox "$raw" -r $rate -c 1 -b 16 "$piece" silence 1 0.01 0.5% reverse silence 1 0.01 0.5% reverse
  startSamples=$(awk -v s="$start" -v r=$rate 'BEGIN { printf "%d", s * r + 0.5 }')
  gap=$((startSamples - at))
  if [ "$gap" -lt 0 ]; then
    echo "make-narration: the speech before ${start}s runs past it by $((-gap)) samples" >&2
    exit 1
  fi
  sox -r $rate -c 1 -b 16 -n "$work/gap$n.wav" trim 0 "${gap}s"
  pieces+=("$work/gap$n.wav" "$piece")
  len=$(soxi -s "$piece")
  at=$((startSamples + len))
done

endSamples=$(awk -v s="$total" -v r=$rate 'BEGIN { printf "%d", s * r + 0.5 }')
if [ "$at" -gt "$endSamples" ]; then
  echo "make-narration: the last stretch runs past ${total}s" >&2
  exit 1
fi
sox -r $rate -c 1 -b 16 -n "$work/tail.wav" trim 0 "$((endSamples - at))s"
pieces+=("$work/tail.wav")

sox "${pieces[@]}" "$work/narration.wav"
lame --quiet -b 64 -m m "$work/narration.wav" "$work/Asistente.mp3"

mkdir -p "$(dirname "$out")"
# Replace the file whole, so a player never sees half a recording.
cp "$work/Asistente.mp3" "$out.part"
mv -f "$out.part" "$out"

if [ -n "$keep" ]; then
  mkdir -p "$keep"
  cp "$work"/narration.wav "$work"/piece*.wav "$keep"/
fi
