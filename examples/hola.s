; Hola en pantalla (DLXint): escribe "Hola, DLXint" en la fila 12 de la
; pantalla, desde la columna 34, en letras negras sobre fondo blanco
; (atributo 0x70). Cada celda se escribe con una media palabra: el
; atributo en el byte alto, el caracter en el bajo.
; DLXint ejecuta la instruccion que sigue a un salto (hueco de retardo):
; tras cada salto va un add r0, r0, r0 que no hace nada.

        .data
celda:  .word   0xFFFF8000 + 2 * (80 * 12 + 34)  ; fila 12, columna 34
texto:  .asciiz "Hola, DLXint"

        .text
_main:  lw      r1, celda           ; r1: la celda siguiente
        addi    r2, r0, texto       ; r2: el caracter siguiente del texto
        addi    r3, r0, 0x7000      ; r3: el atributo, en el byte alto
bucle:  lbu     r4, 0(r2)
        beqz    r4, fin             ; el 0 final
        add     r0, r0, r0          ; hueco de retardo
        or      r5, r3, r4
        sh      0(r1), r5
        addi    r1, r1, 2
        addi    r2, r2, 1
        j       bucle
        add     r0, r0, r0          ; hueco de retardo
fin:    trap    0
