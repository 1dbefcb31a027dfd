; Disco por sondeo y por IRQ5 (DLXint): escribe un sector del disco duro
; (cilindro 1, cara 1, sector 2) esperando a que el controlador pida los
; datos, lo vuelve a leer con la interrupcion IRQ5 (vector 0x54) y muestra
; en la fila 5 de la pantalla, desde la columna 10, sus primeros bytes hasta
; el 0, en amarillo sobre azul (atributo 0x1E).
; Supone sectores de 256 bytes (el ajuste por defecto): el sector entero
; pasa por el registro de datos en 128 medias palabras.
; Al terminar, "listo" vale 1, "leidos" guarda el sector leido y el fichero
; de imagen del disco guarda el texto en el registro de ese sector.
; Con el disco duro elegido, "Contenido disco duro" muestra el sector.
; DLXint ejecuta la instruccion que sigue a un salto (hueco de retardo):
; tras cada salto va un add r0, r0, r0 que no hace nada.

        .data
disco:    .word   0xFFFF91F0        ; datos; sector +3, cilindro +4, cabeza +6, estado y orden +7
celda:    .word   0xFFFF8000 + 2 * (80 * 5 + 10)  ; fila 5, columna 10
listo:    .word   0
leidos:   .space  256               ; el sector, tal como se lee
sector:   .asciiz "Disco DLXint: sector 2, cara 1, cilindro 1"
          .space  213               ; hasta los 256 bytes del sector

        .stack
        .space  64
cima:

        .text
_main:  addi    r14, r0, cima
        addi    r1, r0, manejador
        sw      0x54(r0), r1        ; vector de IRQ5
        lw      r1, disco
        addi    r2, r0, 1
        sb      4(r1), r2           ; cilindro 1
        sb      6(r1), r2           ; cabeza (cara) 1
        addi    r2, r0, 2
        sb      3(r1), r2           ; sector 2
        addi    r2, r0, 0x30
        sb      7(r1), r2           ; orden de escritura
pide:   lbu     r3, 7(r1)           ; sondeo: espera la peticion de datos (0x08)
        andi    r3, r3, 0x08
        beqz    r3, pide
        add     r0, r0, r0          ; hueco de retardo
        addi    r4, r0, sector
        addi    r5, r0, 128
escribe: lhu    r6, 0(r4)           ; dos bytes del sector cada vez
        sh      0(r1), r6
        addi    r4, r4, 2
        subi    r5, r5, 1
        bnez    r5, escribe
        add     r0, r0, r0          ; hueco de retardo
        addi    r2, r0, 0x20
        sb      7(r1), r2           ; orden de lectura: escribir la orden baja IRQ5
        sti                         ; la respuesta llega por IRQ5
espera: lw      r3, listo
        beqz    r3, espera
        add     r0, r0, r0          ; hueco de retardo
        lw      r4, celda
        addi    r5, r0, leidos
        addi    r6, r0, 0x1E00      ; el atributo, en el byte alto
muestra: lbu    r7, 0(r5)
        beqz    r7, fin             ; el 0 final
        add     r0, r0, r0          ; hueco de retardo
        or      r7, r7, r6
        sh      0(r4), r7
        addi    r4, r4, 2
        addi    r5, r5, 1
        j       muestra
        add     r0, r0, r0          ; hueco de retardo
fin:    trap    0

; Manejador de IRQ5: el sector ya esta en el controlador; leer el estado
; baja la peticion y cada lectura del registro de datos da dos bytes.
manejador:
        swa     0(r14), r3          ; apila r3 a r7
        swa     0(r14), r4
        swa     0(r14), r5
        swa     0(r14), r6
        swa     0(r14), r7
        lw      r3, disco
        lbu     r4, 7(r3)           ; el estado: 0x08, datos listos
        addi    r5, r0, leidos
        addi    r6, r0, 128
copia:  lhu     r7, 0(r3)
        sh      0(r5), r7
        addi    r5, r5, 2
        subi    r6, r6, 1
        bnez    r6, copia
        add     r0, r0, r0          ; hueco de retardo
        addi    r7, r0, 1
        sw      listo, r7
        lwa     r7, 0(r14)          ; desapila r7 a r3
        lwa     r6, 0(r14)
        lwa     r5, 0(r14)
        lwa     r4, 0(r14)
        lwa     r3, 0(r14)
        iret
