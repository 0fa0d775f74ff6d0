Korvad v4.0 Quinielas&Loterias LT
False
True
False
False
False
False
False
False
False
 3 
True
Peña Los Amigos
C/ Mayor, 3
28013
915550000
915550001
Madrid
Madrid
 5.6 
 5 
 .6 
False
False
False
True
False
False
False
False
False
False
False
False
False
False
True
False
False
False
False
False
False
False
True
False
False
False
False
False
False
False
False
False
False
False
False
False
False
True
False
False
False
True
False
False
False
False
False
False
True
False
False
False
False
False
False
False
False
False
False
False
False
False
False
False
False
False
True
False
False
False
False
False
False
False
False
False
False
False
False
 98.98944 
 60.58958 
 14.00528 
 1.322917 
 98.98944 
 110.5076 
 104.0165 
 1.322917 
 98.95417 
 210.0792 
 102.0057 
 213.0072 
 115.3583 
 163.5125 
 82.81458 
 82.81458 
 59.79583 
 59.79583 
 14.00528 
 112.9947 
 .5291666 
 210.5378 
 105.0396 
 105.0396 
 10.05417 
 10.05417 
 14.02292 
 112.7125 
 0 
 210.0086 
 18.99708 
 18.99708 
 205.0521 
 205.0521 
 14.02292 
 112.7125 
 11.90625 
 114.8292 
 21.43125 
 90.4875 
 66.675 
 48.94792 
 28.31042 
 8.466666 
 48.41875 
 64.02917 
 21.96042 
 44.18542 
 Haga doble click para variar la imagen del anunciante..
Ninguno
 9.525 
 116.4167 

 55.5625 
 85.98959 
{\rtf1\ansi\ansicpg1252\deff0\deflang1034{\fonttbl{\f0\fswiss Arial;}}
\viewkind4\uc1\pard\qc\i\f0\fs18 FECHAS DE VALIDEZ
\par 17/12/2026-19/12/2026-
\par }

FINDEREGISTRO
 9.525 
 115.6229 

 45.50834 
 87.57708 
{\rtf1\ansi\ansicpg1252\deff0\deflang1034{\fonttbl{\f0\fswiss Arial;}}
\viewkind4\uc1\pard\f0\fs20 El portador de la presente participaci\'f3n interesa la cantidad de 5 euros en la combinaci\'f3n indicada.
\par }

FINDEREGISTRO
 5.027083 
 121.8318 

 75.14167 
 40.74583 
{\rtf1\ansi\ansicpg1252\deff0\deflang1034{\fonttbl{\f0\fswiss Arial;}}
\viewkind4\uc1\pard\qc\f0\fs24 Donativo .6 euros
\par }

FINDEREGISTRO
 6.614583 
 117.2104 

 85.19583 
 45.24375 
{\rtf1\ansi\ansicpg1252\deff0\deflang1034{\fonttbl{\f0\fswiss Arial;}}
\viewkind4\uc1\pard\qc\b\f0\fs32 Son 5.6 euros
\par }

FINDEREGISTRO
 8.73125 
 10.17764 

 49.47709 
 37.57084 
{\rtf1\ansi\ansicpg1252\deff0\deflang1034{\fonttbl{\f0\fswiss Arial;}}
\viewkind4\uc1\pard\qc\i\f0\fs18  4- 15- 23- 38- 42- 49
\par }

FINDEREGISTRO
 4.497917 
 118.0042 

 98.425 
 85.19583 
{\rtf1\ansi\ansicpg1252\deff0\deflang1034{\fonttbl{\f0\fswiss Arial;}}
\viewkind4\uc1\pard\qc\f0\fs17 Todo tal\'f3n roto o enmendado ser\'e1 nulo. Caduca a los tres meses.
\par }

FINDEREGISTRO
 31.22083 
 62.44167 
Aquí van los datos del anunciante..
 71.70208 
 47.36042 
{\rtf1\ansi\ansicpg1252\deff0\deflang1034{\fonttbl{\f0\froman Times New Roman;}}
\viewkind4\uc1\pard\qc\f0\fs28 Pe\'f1a Los Amigos - C/ Mayor, 3 - Madrid
\par }

FINDEREGISTRO
 6.614583 
 9.383889 

 76.2 
 39.15833 
{\rtf1\ansi\ansicpg1252\deff0\deflang1034{\fonttbl{\f0\fswiss Arial;}}
\viewkind4\uc1\pard\qc\b\f0\fs29 Son 5.6 euros
\par }

FINDEREGISTRO
 5.027083 
 16.93333 
Se genera con la impresión..
 95.51458 
 23.28333 
{\rtf1\ansi\ansicpg1252\deff0\deflang1034{\fonttbl{\f0\froman Times New Roman;}}
\viewkind4\uc1\pard\qc\i\f0\fs24 N\'ba xxxxxxxx
\par }

FINDEREGISTRO
 4.497917 
 175.9479 
Se genera con la impresión..
 69.32083 
 23.01875 
{\rtf1\ansi\ansicpg1252\deff0\deflang1034{\fonttbl{\f0\froman Times New Roman;}}
\viewkind4\uc1\pard\qc\i\f0\fs24 N\'ba xxxxxxxx
\par }

FINDEREGISTRO
 6.614583 
 131.7625 

 35.98333 
 71.4375 
{\rtf1\ansi\ansicpg1252\deff0\deflang1034{\fonttbl{\f0\fswiss Arial;}}
\viewkind4\uc1\pard\qc\b\f0\fs24  4- 15- 23- 38- 42- 49
\par }

FINDEREGISTRO
 17.99167 
 10.58333 

 24.07708 
 36.77708 
{\rtf1\ansi\ansicpg1252\deff0\deflang1034{\fonttbl{\f0\fswiss Arial;}}
\viewkind4\uc1\pard\qc\f0\fs18 FECHAS DE VALIDEZ
\par 17/12/2026-19/12/2026-
\par }

FINDEREGISTRO
 10.84792 
 166.4229 

 82.81458 
 36.24792 
{\rtf1\ansi\ansicpg1252\deff0\deflang1034{\fonttbl{\f0\fswiss Arial;}}
\viewkind4\uc1\pard\f0\fs17 Depositario:
\par }

FINDEREGISTRO
 4.233333 
 109.2729 

 138.9062 
 82.28542 
{\rtf1\ansi\ansicpg1252\deff0\deflang1034{\fonttbl{\f0\fswiss Arial;}}
\viewkind4\uc1\pard\f0\fs17 Caja de libre elecci\'f3n
\par }

FINDEREGISTRO
