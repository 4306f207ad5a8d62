	.text
	.section	.mdebug.abi32,"",@progbits
	.nan	legacy
	.module	fp=xx
	.module	nooddspreg
	.text
	.file	"stdio.c"
	.globl	__rt_flush                      # -- Begin function __rt_flush
	.p2align	2
	.type	__rt_flush,@function
	.set	nomicromips
	.set	nomips16
	.ent	__rt_flush
__rt_flush:                             # @__rt_flush
	.frame	$sp,32,$ra
	.mask 	0x80070000,-4
	.fmask	0x00000000,0
	.set	noreorder
	.set	nomacro
	.set	noat
# %bb.0:
	addiu	$sp, $sp, -32
	sw	$ra, 28($sp)                    # 4-byte Folded Spill
	sw	$18, 24($sp)                    # 4-byte Folded Spill
	sw	$17, 20($sp)                    # 4-byte Folded Spill
	sw	$16, 16($sp)                    # 4-byte Folded Spill
	addiu	$16, $zero, 0
	lui	$17, %hi(out_len)
	lui	$1, %hi(out_buf)
	addiu	$18, $1, %lo(out_buf)
$BB0_1:                                 # =>This Inner Loop Header: Depth=1
	lw	$2, %lo(out_len)($17)
	slt	$1, $16, $2
	beqz	$1, $BB0_3
	nop
# %bb.2:                                #   in Loop: Header=BB0_1 Depth=1
	subu	$7, $2, $16
	addu	$6, $18, $16
	addiu	$4, $zero, 4004
	jal	__rt_syscall
	addiu	$5, $zero, 1
	bgtz	$2, $BB0_1
	addu	$16, $2, $16
$BB0_3:
	lui	$1, %hi(out_len)
	sw	$zero, %lo(out_len)($1)
	lw	$16, 16($sp)                    # 4-byte Folded Reload
	lw	$17, 20($sp)                    # 4-byte Folded Reload
	lw	$18, 24($sp)                    # 4-byte Folded Reload
	lw	$ra, 28($sp)                    # 4-byte Folded Reload
	jr	$ra
	addiu	$sp, $sp, 32
	.set	at
	.set	macro
	.set	reorder
	.end	__rt_flush
$func_end0:
	.size	__rt_flush, ($func_end0)-__rt_flush
                                        # -- End function
	.globl	putchar                         # -- Begin function putchar
	.p2align	2
	.type	putchar,@function
	.set	nomicromips
	.set	nomips16
	.ent	putchar
putchar:                                # @putchar
	.frame	$sp,40,$ra
	.mask 	0x800f0000,-4
	.fmask	0x00000000,0
	.set	noreorder
	.set	nomacro
	.set	noat
# %bb.0:
	addiu	$sp, $sp, -40
	sw	$ra, 36($sp)                    # 4-byte Folded Spill
	sw	$19, 32($sp)                    # 4-byte Folded Spill
	sw	$18, 28($sp)                    # 4-byte Folded Spill
	sw	$17, 24($sp)                    # 4-byte Folded Spill
	sw	$16, 20($sp)                    # 4-byte Folded Spill
	lui	$1, %hi(out_len)
	lw	$3, %lo(out_len)($1)
	lui	$2, %hi(out_buf)
	addiu	$2, $2, %lo(out_buf)
	addu	$2, $2, $3
	sb	$4, 0($2)
	addiu	$2, $3, 1
	sw	$2, %lo(out_len)($1)
	andi	$16, $4, 255
	addiu	$1, $zero, 10
	beq	$16, $1, $BB1_2
	nop
# %bb.1:
	addiu	$1, $zero, 1024
	bne	$2, $1, $BB1_7
	nop
$BB1_2:
	bltz	$3, $BB1_6
	nop
# %bb.3:
	addiu	$17, $zero, 0
	lui	$1, %hi(out_buf)
	addiu	$18, $1, %lo(out_buf)
	lui	$19, %hi(out_len)
$BB1_4:                                 # =>This Inner Loop Header: Depth=1
	subu	$7, $2, $17
	addu	$6, $18, $17
	addiu	$4, $zero, 4004
	jal	__rt_syscall
	addiu	$5, $zero, 1
	blez	$2, $BB1_6
	nop
# %bb.5:                                #   in Loop: Header=BB1_4 Depth=1
	addu	$17, $2, $17
	lw	$2, %lo(out_len)($19)
	slt	$1, $17, $2
	bnez	$1, $BB1_4
	nop
$BB1_6:
	lui	$1, %hi(out_len)
	sw	$zero, %lo(out_len)($1)
$BB1_7:
	move	$2, $16
	lw	$16, 20($sp)                    # 4-byte Folded Reload
	lw	$17, 24($sp)                    # 4-byte Folded Reload
	lw	$18, 28($sp)                    # 4-byte Folded Reload
	lw	$19, 32($sp)                    # 4-byte Folded Reload
	lw	$ra, 36($sp)                    # 4-byte Folded Reload
	jr	$ra
	addiu	$sp, $sp, 40
	.set	at
	.set	macro
	.set	reorder
	.end	putchar
$func_end1:
	.size	putchar, ($func_end1)-putchar
                                        # -- End function
	.globl	puts                            # -- Begin function puts
	.p2align	2
	.type	puts,@function
	.set	nomicromips
	.set	nomips16
	.ent	puts
puts:                                   # @puts
	.frame	$sp,48,$ra
	.mask 	0x807f0000,-4
	.fmask	0x00000000,0
	.set	noreorder
	.set	nomacro
	.set	noat
# %bb.0:
	addiu	$sp, $sp, -48
	sw	$ra, 44($sp)                    # 4-byte Folded Spill
	sw	$22, 40($sp)                    # 4-byte Folded Spill
	sw	$21, 36($sp)                    # 4-byte Folded Spill
	sw	$20, 32($sp)                    # 4-byte Folded Spill
	sw	$19, 28($sp)                    # 4-byte Folded Spill
	sw	$18, 24($sp)                    # 4-byte Folded Spill
	sw	$17, 20($sp)                    # 4-byte Folded Spill
	sw	$16, 16($sp)                    # 4-byte Folded Spill
	lui	$17, %hi(out_len)
	lbu	$3, 0($4)
	beqz	$3, $BB2_12
	lw	$2, %lo(out_len)($17)
# %bb.1:
	move	$16, $4
	lui	$18, %hi(out_buf)
	addiu	$19, $18, %lo(out_buf)
	addiu	$20, $zero, 10
	j	$BB2_4
	addiu	$21, $zero, 1024
$BB2_2:                                 #   in Loop: Header=BB2_4 Depth=1
	sw	$zero, %lo(out_len)($17)
	addiu	$2, $zero, 0
$BB2_3:                                 #   in Loop: Header=BB2_4 Depth=1
	addiu	$16, $16, 1
	lbu	$3, 0($16)
	beqz	$3, $BB2_12
	nop
$BB2_4:                                 # =>This Loop Header: Depth=1
                                        #     Child Loop BB2_9 Depth 2
	addu	$1, $19, $2
	addiu	$4, $2, 1
	sw	$4, %lo(out_len)($17)
	sb	$3, 0($1)
	andi	$1, $3, 255
	beq	$1, $20, $BB2_7
	nop
# %bb.5:                                #   in Loop: Header=BB2_4 Depth=1
	beq	$4, $21, $BB2_7
	nop
# %bb.6:                                #   in Loop: Header=BB2_4 Depth=1
	j	$BB2_3
	move	$2, $4
$BB2_7:                                 #   in Loop: Header=BB2_4 Depth=1
	bltz	$2, $BB2_2
	nop
# %bb.8:                                #   in Loop: Header=BB2_4 Depth=1
	addiu	$22, $zero, 0
$BB2_9:                                 #   Parent Loop BB2_4 Depth=1
                                        # =>  This Inner Loop Header: Depth=2
	subu	$7, $4, $22
	addiu	$1, $18, %lo(out_buf)
	addu	$6, $1, $22
	addiu	$4, $zero, 4004
	jal	__rt_syscall
	addiu	$5, $zero, 1
	blez	$2, $BB2_2
	nop
# %bb.10:                               #   in Loop: Header=BB2_9 Depth=2
	addu	$22, $2, $22
	lw	$4, %lo(out_len)($17)
	slt	$1, $22, $4
	bnez	$1, $BB2_9
	nop
# %bb.11:                               #   in Loop: Header=BB2_4 Depth=1
	j	$BB2_2
	nop
$BB2_12:
	addiu	$3, $2, 1
	sw	$3, %lo(out_len)($17)
	lui	$1, %hi(out_buf)
	addiu	$16, $1, %lo(out_buf)
	addu	$1, $16, $2
	addiu	$4, $zero, 10
	bltz	$2, $BB2_16
	sb	$4, 0($1)
# %bb.13:
	addiu	$17, $zero, 0
	lui	$18, %hi(out_len)
$BB2_14:                                # =>This Inner Loop Header: Depth=1
	subu	$7, $3, $17
	addu	$6, $16, $17
	addiu	$4, $zero, 4004
	jal	__rt_syscall
	addiu	$5, $zero, 1
	blez	$2, $BB2_16
	nop
# %bb.15:                               #   in Loop: Header=BB2_14 Depth=1
	addu	$17, $2, $17
	lw	$3, %lo(out_len)($18)
	slt	$1, $17, $3
	bnez	$1, $BB2_14
	nop
$BB2_16:
	lui	$1, %hi(out_len)
	sw	$zero, %lo(out_len)($1)
	addiu	$2, $zero, 0
	lw	$16, 16($sp)                    # 4-byte Folded Reload
	lw	$17, 20($sp)                    # 4-byte Folded Reload
	lw	$18, 24($sp)                    # 4-byte Folded Reload
	lw	$19, 28($sp)                    # 4-byte Folded Reload
	lw	$20, 32($sp)                    # 4-byte Folded Reload
	lw	$21, 36($sp)                    # 4-byte Folded Reload
	lw	$22, 40($sp)                    # 4-byte Folded Reload
	lw	$ra, 44($sp)                    # 4-byte Folded Reload
	jr	$ra
	addiu	$sp, $sp, 48
	.set	at
	.set	macro
	.set	reorder
	.end	puts
$func_end2:
	.size	puts, ($func_end2)-puts
                                        # -- End function
	.globl	printf                          # -- Begin function printf
	.p2align	2
	.type	printf,@function
	.set	nomicromips
	.set	nomips16
	.ent	printf
printf:                                 # @printf
	.frame	$sp,144,$ra
	.mask 	0xc0ff0000,-4
	.fmask	0x00000000,0
	.set	noreorder
	.set	nomacro
	.set	noat
# %bb.0:
	addiu	$sp, $sp, -144
	sw	$ra, 140($sp)                   # 4-byte Folded Spill
	sw	$fp, 136($sp)                   # 4-byte Folded Spill
	sw	$23, 132($sp)                   # 4-byte Folded Spill
	sw	$22, 128($sp)                   # 4-byte Folded Spill
	sw	$21, 124($sp)                   # 4-byte Folded Spill
	sw	$20, 120($sp)                   # 4-byte Folded Spill
	sw	$19, 116($sp)                   # 4-byte Folded Spill
	sw	$18, 112($sp)                   # 4-byte Folded Spill
	sw	$17, 108($sp)                   # 4-byte Folded Spill
	sw	$16, 104($sp)                   # 4-byte Folded Spill
	sw	$7, 156($sp)
	sw	$6, 152($sp)
	sw	$5, 148($sp)
	addiu	$1, $sp, 148
	sw	$1, 60($sp)                     # 4-byte Folded Spill
	sw	$1, 64($sp)
	lui	$fp, %hi(written)
	sw	$zero, %lo(written)($fp)
	lbu	$2, 0($4)
	beqz	$2, $BB3_252
	nop
# %bb.1:
	move	$17, $4
	addiu	$16, $zero, 37
	addiu	$1, $sp, 72
	sw	$1, 44($sp)                     # 4-byte Folded Spill
	lui	$18, %hi(out_len)
	lui	$1, %hi(out_buf)
	addiu	$1, $1, %lo(out_buf)
	sw	$1, 20($sp)                     # 4-byte Folded Spill
	addiu	$22, $zero, 1
	lui	$1, 15
	ori	$1, $1, 65535
	sw	$1, 40($sp)                     # 4-byte Folded Spill
	lui	$1, %hi(to_decimal.b)
	addiu	$1, $1, %lo(to_decimal.b)
	sw	$1, 28($sp)                     # 4-byte Folded Spill
	lui	$1, 53687
	ori	$23, $1, 5977
	addiu	$21, $zero, 10000
	lui	$1, 4194
	ori	$1, $1, 19923
	sw	$1, 24($sp)                     # 4-byte Folded Spill
	lui	$1, 52428
	ori	$1, $1, 52429
	sw	$1, 56($sp)                     # 4-byte Folded Spill
	lui	$1, 20971
	ori	$1, $1, 34079
	sw	$1, 52($sp)                     # 4-byte Folded Spill
	lui	$1, %hi(to_decimal.rev)
	addiu	$1, $1, %lo(to_decimal.rev)
	sw	$1, 48($sp)                     # 4-byte Folded Spill
	lui	$1, %hi($.str)
	addiu	$1, $1, %lo($.str)
	sw	$1, 16($sp)                     # 4-byte Folded Spill
	lui	$20, %hi($JTI3_1)
	j	$BB3_5
	lui	$19, %hi($JTI3_0)
$BB3_2:                                 #   in Loop: Header=BB3_5 Depth=1
	sw	$zero, %lo(out_len)($18)
	addiu	$16, $zero, 37
$BB3_3:                                 #   in Loop: Header=BB3_5 Depth=1
	lw	$1, %lo(written)($fp)
	addiu	$1, $1, 1
	sw	$1, %lo(written)($fp)
$BB3_4:                                 #   in Loop: Header=BB3_5 Depth=1
	lbu	$2, 1($17)
	beqz	$2, $BB3_251
	addiu	$17, $17, 1
$BB3_5:                                 # =>This Loop Header: Depth=1
                                        #     Child Loop BB3_18 Depth 2
                                        #     Child Loop BB3_8 Depth 2
                                        #     Child Loop BB3_23 Depth 2
                                        #     Child Loop BB3_35 Depth 2
                                        #     Child Loop BB3_40 Depth 2
                                        #     Child Loop BB3_128 Depth 2
                                        #     Child Loop BB3_74 Depth 2
                                        #     Child Loop BB3_142 Depth 2
                                        #       Child Loop BB3_144 Depth 3
                                        #     Child Loop BB3_186 Depth 2
                                        #       Child Loop BB3_188 Depth 3
                                        #     Child Loop BB3_82 Depth 2
                                        #     Child Loop BB3_87 Depth 2
                                        #     Child Loop BB3_90 Depth 2
                                        #     Child Loop BB3_200 Depth 2
                                        #       Child Loop BB3_201 Depth 3
                                        #       Child Loop BB3_204 Depth 3
                                        #     Child Loop BB3_194 Depth 2
                                        #     Child Loop BB3_197 Depth 2
                                        #     Child Loop BB3_208 Depth 2
                                        #     Child Loop BB3_227 Depth 2
                                        #     Child Loop BB3_233 Depth 2
                                        #     Child Loop BB3_66 Depth 2
                                        #     Child Loop BB3_153 Depth 2
                                        #     Child Loop BB3_161 Depth 2
                                        #     Child Loop BB3_170 Depth 2
                                        #       Child Loop BB3_172 Depth 3
                                        #     Child Loop BB3_101 Depth 2
                                        #     Child Loop BB3_107 Depth 2
                                        #     Child Loop BB3_115 Depth 2
	andi	$4, $2, 255
	bne	$4, $16, $BB3_14
	nop
# %bb.6:                                #   in Loop: Header=BB3_5 Depth=1
	lw	$4, 44($sp)                     # 4-byte Folded Reload
	addiu	$5, $zero, 0
	jal	memset
	addiu	$6, $zero, 32
	addiu	$1, $zero, -1
	sw	$1, 96($sp)
	j	$BB3_8
	addiu	$17, $17, 2
$BB3_7:                                 #   in Loop: Header=BB3_8 Depth=2
	sw	$22, 84($sp)
	addiu	$17, $17, 1
$BB3_8:                                 #   Parent Loop BB3_5 Depth=1
                                        # =>  This Inner Loop Header: Depth=2
	lbu	$2, -1($17)
	addiu	$3, $2, -32
	sltiu	$1, $3, 17
	beqz	$1, $BB3_21
	nop
$BB3_9:                                 #   in Loop: Header=BB3_8 Depth=2
	sll	$1, $3, 2
	addu	$1, $1, $19
	lw	$1, %lo($JTI3_0)($1)
	jr	$1
	nop
$BB3_10:                                #   in Loop: Header=BB3_8 Depth=2
	sw	$22, 80($sp)
	j	$BB3_8
	addiu	$17, $17, 1
$BB3_11:                                #   in Loop: Header=BB3_8 Depth=2
	sw	$22, 76($sp)
	j	$BB3_8
	addiu	$17, $17, 1
$BB3_12:                                #   in Loop: Header=BB3_8 Depth=2
	sw	$22, 72($sp)
	j	$BB3_8
	addiu	$17, $17, 1
$BB3_13:                                #   in Loop: Header=BB3_8 Depth=2
	sw	$22, 88($sp)
	j	$BB3_8
	addiu	$17, $17, 1
$BB3_14:                                #   in Loop: Header=BB3_5 Depth=1
	lw	$3, %lo(out_len)($18)
	lui	$1, %hi(out_buf)
	addiu	$1, $1, %lo(out_buf)
	addu	$1, $1, $3
	sb	$2, 0($1)
	addiu	$2, $3, 1
	addiu	$1, $zero, 10
	beq	$4, $1, $BB3_16
	sw	$2, %lo(out_len)($18)
# %bb.15:                               #   in Loop: Header=BB3_5 Depth=1
	addiu	$1, $zero, 1024
	bne	$2, $1, $BB3_3
	nop
$BB3_16:                                #   in Loop: Header=BB3_5 Depth=1
	bltz	$3, $BB3_2
	nop
# %bb.17:                               #   in Loop: Header=BB3_5 Depth=1
	addiu	$16, $zero, 0
$BB3_18:                                #   Parent Loop BB3_5 Depth=1
                                        # =>  This Inner Loop Header: Depth=2
	subu	$7, $2, $16
	lui	$1, %hi(out_buf)
	addiu	$1, $1, %lo(out_buf)
	addu	$6, $1, $16
	addiu	$4, $zero, 4004
	jal	__rt_syscall
	addiu	$5, $zero, 1
	blez	$2, $BB3_2
	nop
# %bb.19:                               #   in Loop: Header=BB3_18 Depth=2
	addu	$16, $2, $16
	lw	$2, %lo(out_len)($18)
	slt	$1, $16, $2
	bnez	$1, $BB3_18
	nop
# %bb.20:                               #   in Loop: Header=BB3_5 Depth=1
	j	$BB3_2
	nop
$BB3_21:                                #   in Loop: Header=BB3_5 Depth=1
	addiu	$1, $2, -48
	andi	$1, $1, 255
	sltiu	$1, $1, 10
	beqz	$1, $BB3_28
	addiu	$17, $17, -1
# %bb.22:                               #   in Loop: Header=BB3_5 Depth=1
	lw	$3, 92($sp)
$BB3_23:                                #   Parent Loop BB3_5 Depth=1
                                        # =>  This Inner Loop Header: Depth=2
	sll	$1, $3, 1
	sll	$3, $3, 3
	addu	$1, $3, $1
	andi	$2, $2, 255
	addu	$1, $1, $2
	addiu	$3, $1, -48
	sw	$3, 92($sp)
	addiu	$4, $17, 1
	lbu	$2, 1($17)
	addiu	$1, $2, -48
	andi	$1, $1, 255
	sltiu	$1, $1, 10
	bnez	$1, $BB3_23
	move	$17, $4
# %bb.24:                               #   in Loop: Header=BB3_5 Depth=1
	j	$BB3_28
	move	$17, $4
$BB3_25:                                #   in Loop: Header=BB3_5 Depth=1
	lw	$3, 60($sp)                     # 4-byte Folded Reload
	lw	$2, 0($3)
	bgez	$2, $BB3_27
	sw	$2, 92($sp)
# %bb.26:                               #   in Loop: Header=BB3_5 Depth=1
	sw	$22, 72($sp)
	negu	$1, $2
	sw	$1, 92($sp)
$BB3_27:                                #   in Loop: Header=BB3_5 Depth=1
	addiu	$3, $3, 4
	sw	$3, 60($sp)                     # 4-byte Folded Spill
	lbu	$2, 0($17)
$BB3_28:                                #   in Loop: Header=BB3_5 Depth=1
	andi	$1, $2, 255
	addiu	$2, $zero, 46
	bne	$1, $2, $BB3_37
	addiu	$3, $zero, -1
# %bb.29:                               #   in Loop: Header=BB3_5 Depth=1
	sw	$zero, 96($sp)
	lbu	$2, 1($17)
	addiu	$1, $zero, 42
	bne	$2, $1, $BB3_33
	nop
# %bb.30:                               #   in Loop: Header=BB3_5 Depth=1
	lw	$2, 60($sp)                     # 4-byte Folded Reload
	lw	$3, 0($2)
	addiu	$1, $zero, -1
	slt	$1, $1, $3
	bnez	$1, $BB3_32
	nop
# %bb.31:                               #   in Loop: Header=BB3_5 Depth=1
	addiu	$3, $zero, -1
$BB3_32:                                #   in Loop: Header=BB3_5 Depth=1
	sw	$3, 96($sp)
	addiu	$17, $17, 2
	addiu	$2, $2, 4
	j	$BB3_37
	sw	$2, 60($sp)
$BB3_33:                                #   in Loop: Header=BB3_5 Depth=1
	addiu	$17, $17, 1
	addiu	$1, $2, -48
	andi	$1, $1, 255
	sltiu	$1, $1, 10
	beqz	$1, $BB3_37
	addiu	$3, $zero, 0
# %bb.34:                               #   in Loop: Header=BB3_5 Depth=1
	addiu	$3, $zero, 0
$BB3_35:                                #   Parent Loop BB3_5 Depth=1
                                        # =>  This Inner Loop Header: Depth=2
	sll	$1, $3, 1
	sll	$3, $3, 3
	addu	$1, $3, $1
	andi	$2, $2, 255
	addu	$1, $1, $2
	addiu	$3, $1, -48
	sw	$3, 96($sp)
	addiu	$4, $17, 1
	lbu	$2, 1($17)
	addiu	$1, $2, -48
	andi	$1, $1, 255
	sltiu	$1, $1, 10
	bnez	$1, $BB3_35
	move	$17, $4
# %bb.36:                               #   in Loop: Header=BB3_5 Depth=1
	move	$17, $4
$BB3_37:                                #   in Loop: Header=BB3_5 Depth=1
	j	$BB3_40
	addiu	$2, $zero, 0
$BB3_38:                                #   in Loop: Header=BB3_40 Depth=2
	addiu	$2, $zero, 0
$BB3_39:                                #   in Loop: Header=BB3_40 Depth=2
	addiu	$17, $17, 1
$BB3_40:                                #   Parent Loop BB3_5 Depth=1
                                        # =>  This Inner Loop Header: Depth=2
	lbu	$5, 0($17)
	addiu	$6, $5, -76
	sltiu	$1, $6, 47
	beqz	$1, $BB3_44
	move	$4, $2
$BB3_41:                                #   in Loop: Header=BB3_40 Depth=2
	sll	$1, $6, 2
	addu	$1, $1, $20
	lw	$1, %lo($JTI3_1)($1)
	jr	$1
	addiu	$2, $zero, 3
$BB3_42:                                #   in Loop: Header=BB3_40 Depth=2
	addiu	$2, $4, -1
	j	$BB3_40
	addiu	$17, $17, 1
$BB3_43:                                #   in Loop: Header=BB3_40 Depth=2
	addiu	$2, $4, 1
	j	$BB3_40
	addiu	$17, $17, 1
$BB3_44:                                #   in Loop: Header=BB3_5 Depth=1
	sll	$1, $5, 24
	sra	$2, $1, 24
	sw	$2, 100($sp)
	lb	$1, 0($17)
	addiu	$5, $1, -37
	sltiu	$1, $5, 84
	beqz	$1, $BB3_105
	nop
$BB3_45:                                #   in Loop: Header=BB3_5 Depth=1
	sll	$1, $5, 2
	lui	$5, %hi($JTI3_2)
	addu	$1, $1, $5
	lw	$1, %lo($JTI3_2)($1)
	jr	$1
	nop
$BB3_46:                                #   in Loop: Header=BB3_5 Depth=1
	slti	$1, $3, 0
	bnez	$1, $BB3_48
	addiu	$5, $zero, 6
# %bb.47:                               #   in Loop: Header=BB3_5 Depth=1
	move	$5, $3
$BB3_48:                                #   in Loop: Header=BB3_5 Depth=1
	lw	$1, 60($sp)                     # 4-byte Folded Reload
	addiu	$1, $1, 7
	addiu	$3, $zero, -8
	and	$3, $1, $3
	lw	$fp, 4($3)
	bltz	$fp, $BB3_54
	nop
# %bb.49:                               #   in Loop: Header=BB3_5 Depth=1
	lui	$1, %hi($.str.8)
	addiu	$8, $1, %lo($.str.8)
	lw	$1, 76($sp)
	bnez	$1, $BB3_55
	nop
# %bb.50:                               #   in Loop: Header=BB3_5 Depth=1
	lui	$1, %hi($.str.4)
	addiu	$8, $1, %lo($.str.4)
	lw	$1, 80($sp)
	sltiu	$1, $1, 1
	bnez	$1, $BB3_55
	nop
# %bb.51:                               #   in Loop: Header=BB3_5 Depth=1
	lui	$1, %hi($.str.9)
	j	$BB3_55
	addiu	$8, $1, %lo($.str.9)
$BB3_52:                                #   in Loop: Header=BB3_5 Depth=1
	slti	$1, $4, 2
	bnez	$1, $BB3_95
	nop
# %bb.53:                               #   in Loop: Header=BB3_5 Depth=1
	lw	$1, 60($sp)                     # 4-byte Folded Reload
	addiu	$1, $1, 7
	addiu	$2, $zero, -8
	and	$16, $1, $2
	lw	$5, 4($16)
	lw	$6, 0($16)
	addiu	$4, $sp, 72
	jal	format_integer
	addiu	$7, $zero, 0
	addiu	$1, $16, 8
	sw	$1, 60($sp)                     # 4-byte Folded Spill
	j	$BB3_4
	addiu	$16, $zero, 37
$BB3_54:                                #   in Loop: Header=BB3_5 Depth=1
	lui	$1, %hi($.str.7)
	addiu	$8, $1, %lo($.str.7)
$BB3_55:                                #   in Loop: Header=BB3_5 Depth=1
	lw	$16, 0($3)
	addiu	$1, $3, 8
	sw	$1, 60($sp)                     # 4-byte Folded Spill
	lui	$3, 32752
	and	$1, $fp, $3
	bne	$1, $3, $BB3_69
	nop
# %bb.56:                               #   in Loop: Header=BB3_5 Depth=1
	addiu	$1, $2, -69
	sw	$1, 36($sp)                     # 4-byte Folded Spill
	move	$4, $8
	jal	strlen
	move	$18, $8
	addiu	$5, $2, 3
	addiu	$4, $sp, 72
	sw	$5, 32($sp)                     # 4-byte Folded Spill
	move	$6, $18
	jal	begin_field
	addiu	$7, $zero, 0
	lui	$1, %hi($.str.10)
	addiu	$2, $1, %lo($.str.10)
	lw	$1, 36($sp)                     # 4-byte Folded Reload
	sltiu	$3, $1, 3
	bnez	$3, $BB3_58
	nop
# %bb.57:                               #   in Loop: Header=BB3_5 Depth=1
	lui	$1, %hi($.str.11)
	addiu	$2, $1, %lo($.str.11)
$BB3_58:                                #   in Loop: Header=BB3_5 Depth=1
	lui	$1, %hi($.str.12)
	addiu	$6, $1, %lo($.str.12)
	bnez	$3, $BB3_60
	lui	$18, %hi(out_len)
# %bb.59:                               #   in Loop: Header=BB3_5 Depth=1
	lui	$1, %hi($.str.13)
	addiu	$6, $1, %lo($.str.13)
$BB3_60:                                #   in Loop: Header=BB3_5 Depth=1
	lw	$1, 40($sp)                     # 4-byte Folded Reload
	and	$1, $fp, $1
	or	$1, $1, $16
	sltiu	$1, $1, 1
	bnez	$1, $BB3_62
	nop
# %bb.61:                               #   in Loop: Header=BB3_5 Depth=1
	move	$6, $2
$BB3_62:                                #   in Loop: Header=BB3_5 Depth=1
	lw	$3, %lo(out_len)($18)
	addiu	$2, $3, 1
	sw	$2, %lo(out_len)($18)
	lbu	$4, 0($6)
	lui	$1, %hi(out_buf)
	addiu	$1, $1, %lo(out_buf)
	addu	$1, $1, $3
	sb	$4, 0($1)
	addiu	$1, $zero, 1024
	beq	$2, $1, $BB3_64
	lui	$fp, %hi(written)
# %bb.63:                               #   in Loop: Header=BB3_5 Depth=1
	andi	$1, $4, 255
	addiu	$4, $zero, 10
	bne	$1, $4, $BB3_149
	nop
$BB3_64:                                #   in Loop: Header=BB3_5 Depth=1
	bltz	$3, $BB3_147
	nop
# %bb.65:                               #   in Loop: Header=BB3_5 Depth=1
	sw	$6, 36($sp)                     # 4-byte Folded Spill
	addiu	$16, $zero, 0
$BB3_66:                                #   Parent Loop BB3_5 Depth=1
                                        # =>  This Inner Loop Header: Depth=2
	subu	$7, $2, $16
	lui	$1, %hi(out_buf)
	addiu	$1, $1, %lo(out_buf)
	addu	$6, $1, $16
	addiu	$4, $zero, 4004
	jal	__rt_syscall
	addiu	$5, $zero, 1
	blez	$2, $BB3_148
	nop
# %bb.67:                               #   in Loop: Header=BB3_66 Depth=2
	addu	$16, $2, $16
	lw	$2, %lo(out_len)($18)
	slt	$1, $16, $2
	bnez	$1, $BB3_66
	nop
# %bb.68:                               #   in Loop: Header=BB3_5 Depth=1
	lw	$6, 36($sp)                     # 4-byte Folded Reload
	j	$BB3_149
	addiu	$2, $zero, 0
$BB3_69:                                #   in Loop: Header=BB3_5 Depth=1
	srl	$1, $fp, 20
	andi	$3, $1, 2047
	sltiu	$6, $3, 1
	lui	$7, %hi(format_double.x)
	addiu	$1, $7, %lo(format_double.x)
	addiu	$4, $zero, -1074
	sw	$zero, %lo(format_double.x)($7)
	sw	$zero, 4($1)
	bnez	$6, $BB3_71
	lui	$25, %hi(to_decimal.b)
# %bb.70:                               #   in Loop: Header=BB3_5 Depth=1
	addiu	$4, $3, -1075
$BB3_71:                                #   in Loop: Header=BB3_5 Depth=1
	lw	$1, 40($sp)                     # 4-byte Folded Reload
	bnez	$6, $BB3_97
	and	$3, $fp, $1
# %bb.72:                               #   in Loop: Header=BB3_5 Depth=1
	lui	$1, 16
	or	$3, $3, $1
	or	$1, $3, $16
	beqz	$1, $BB3_98
	lui	$fp, %hi(written)
$BB3_73:                                #   in Loop: Header=BB3_5 Depth=1
	move	$18, $8
	andi	$10, $16, 65535
	srl	$15, $16, 16
	andi	$14, $3, 65535
	srl	$11, $3, 16
	addiu	$7, $zero, 6
	lw	$1, 28($sp)                     # 4-byte Folded Reload
	sw	$11, 16($1)
	sw	$14, 12($1)
	sw	$15, 8($1)
	sw	$10, 4($1)
	addiu	$3, $1, 24
	addiu	$6, $zero, 0
$BB3_74:                                #   Parent Loop BB3_5 Depth=1
                                        # =>  This Inner Loop Header: Depth=2
	move	$9, $6
	addiu	$1, $7, -2
	sw	$1, %lo(to_decimal.b)($25)
	addiu	$6, $6, -1
	addiu	$8, $3, -4
	addiu	$7, $7, -1
	lw	$1, -8($3)
	beqz	$1, $BB3_74
	move	$3, $8
# %bb.75:                               #   in Loop: Header=BB3_5 Depth=1
	lw	$16, 24($sp)                    # 4-byte Folded Reload
	blez	$4, $BB3_138
	addiu	$3, $7, -1
# %bb.76:                               #   in Loop: Header=BB3_5 Depth=1
	blez	$3, $BB3_88
	srl	$6, $4, 4
# %bb.77:                               #   in Loop: Header=BB3_5 Depth=1
	andi	$13, $4, 15
	sllv	$12, $10, $13
	andi	$1, $12, 65535
	addiu	$24, $25, %lo(to_decimal.b)
	sw	$1, 4($24)
	addiu	$1, $zero, 2
	beq	$7, $1, $BB3_83
	srl	$10, $12, 16
# %bb.78:                               #   in Loop: Header=BB3_5 Depth=1
	sllv	$12, $15, $13
	andi	$1, $12, 65535
	or	$1, $1, $10
	sw	$1, 8($24)
	addiu	$1, $zero, 3
	beq	$7, $1, $BB3_83
	srl	$10, $12, 16
# %bb.79:                               #   in Loop: Header=BB3_5 Depth=1
	sllv	$12, $14, $13
	andi	$1, $12, 65535
	or	$1, $1, $10
	addiu	$14, $25, %lo(to_decimal.b)
	sw	$1, 12($14)
	addiu	$1, $zero, 4
	beq	$7, $1, $BB3_83
	srl	$10, $12, 16
# %bb.80:                               #   in Loop: Header=BB3_5 Depth=1
	sllv	$12, $11, $13
	andi	$1, $12, 65535
	or	$1, $1, $10
	sw	$1, 16($14)
	addiu	$1, $zero, 5
	beq	$7, $1, $BB3_83
	srl	$10, $12, 16
# %bb.81:                               #   in Loop: Header=BB3_5 Depth=1
	addiu	$1, $25, %lo(to_decimal.b)
	addiu	$11, $1, 20
$BB3_82:                                #   Parent Loop BB3_5 Depth=1
                                        # =>  This Inner Loop Header: Depth=2
	lw	$1, 0($11)
	sllv	$12, $1, $13
	andi	$1, $12, 65535
	or	$1, $1, $10
	sw	$1, 0($11)
	srl	$10, $12, 16
	addiu	$9, $9, -1
	bnez	$9, $BB3_82
	addiu	$11, $11, 4
$BB3_83:                                #   in Loop: Header=BB3_5 Depth=1
	lui	$1, 1
	sltu	$1, $12, $1
	bnez	$1, $BB3_85
	nop
# %bb.84:                               #   in Loop: Header=BB3_5 Depth=1
	sw	$7, %lo(to_decimal.b)($25)
	sw	$10, 0($8)
	lw	$3, %lo(to_decimal.b)($25)
$BB3_85:                                #   in Loop: Header=BB3_5 Depth=1
	blez	$3, $BB3_88
	nop
# %bb.86:                               #   in Loop: Header=BB3_5 Depth=1
	sll	$1, $3, 2
	addiu	$8, $25, %lo(to_decimal.b)
	addu	$7, $8, $1
	addu	$1, $3, $6
	sll	$1, $1, 2
	addu	$8, $8, $1
	addiu	$3, $3, 1
$BB3_87:                                #   Parent Loop BB3_5 Depth=1
                                        # =>  This Inner Loop Header: Depth=2
	lw	$1, 0($7)
	sw	$1, 0($8)
	addiu	$7, $7, -4
	addiu	$3, $3, -1
	sltiu	$1, $3, 2
	beqz	$1, $BB3_87
	addiu	$8, $8, -4
$BB3_88:                                #   in Loop: Header=BB3_5 Depth=1
	slti	$1, $4, 16
	bnez	$1, $BB3_91
	nop
# %bb.89:                               #   in Loop: Header=BB3_5 Depth=1
	addiu	$1, $25, %lo(to_decimal.b)
	addiu	$3, $1, 4
	move	$4, $6
$BB3_90:                                #   Parent Loop BB3_5 Depth=1
                                        # =>  This Inner Loop Header: Depth=2
	sw	$zero, 0($3)
	addiu	$4, $4, -1
	bnez	$4, $BB3_90
	addiu	$3, $3, 4
$BB3_91:                                #   in Loop: Header=BB3_5 Depth=1
	lw	$1, %lo(to_decimal.b)($25)
	addu	$3, $1, $6
	sw	$3, %lo(to_decimal.b)($25)
	j	$BB3_192
	addiu	$6, $zero, 0
$BB3_92:                                #   in Loop: Header=BB3_5 Depth=1
	slti	$1, $4, 2
	bnez	$1, $BB3_131
	nop
# %bb.93:                               #   in Loop: Header=BB3_5 Depth=1
	lw	$1, 60($sp)                     # 4-byte Folded Reload
	addiu	$1, $1, 7
	addiu	$2, $zero, -8
	and	$1, $1, $2
	lw	$5, 4($1)
	lw	$6, 0($1)
	addiu	$2, $1, 8
	bltz	$5, $BB3_177
	sw	$2, 60($sp)
# %bb.94:                               #   in Loop: Header=BB3_5 Depth=1
	addiu	$4, $sp, 72
	jal	format_integer
	addiu	$7, $zero, 0
	j	$BB3_4
	nop
$BB3_95:                                #   in Loop: Header=BB3_5 Depth=1
	slti	$1, $4, -1
	lw	$2, 60($sp)                     # 4-byte Folded Reload
	lw	$2, 0($2)
	bnez	$1, $BB3_134
	nop
# %bb.96:                               #   in Loop: Header=BB3_5 Depth=1
	j	$BB3_135
	move	$6, $2
$BB3_97:                                #   in Loop: Header=BB3_5 Depth=1
	or	$1, $3, $16
	bnez	$1, $BB3_73
	lui	$fp, %hi(written)
$BB3_98:                                #   in Loop: Header=BB3_5 Depth=1
	addiu	$3, $zero, 0
	addiu	$4, $zero, 0
	addiu	$16, $zero, 37
	lui	$6, %hi(format_double.x)
	j	$BB3_210
	lui	$18, %hi(out_len)
$BB3_99:                                #   in Loop: Header=BB3_5 Depth=1
	lw	$1, %lo(out_len)($18)
	lui	$2, %hi(out_buf)
	addiu	$2, $2, %lo(out_buf)
	addu	$2, $2, $1
	sb	$16, 0($2)
	addiu	$1, $1, 1
	addiu	$2, $zero, 1024
	bne	$1, $2, $BB3_104
	sw	$1, %lo(out_len)($18)
# %bb.100:                              #   in Loop: Header=BB3_5 Depth=1
	addiu	$2, $zero, 1024
	addiu	$16, $zero, 0
$BB3_101:                               #   Parent Loop BB3_5 Depth=1
                                        # =>  This Inner Loop Header: Depth=2
	subu	$7, $2, $16
	lui	$1, %hi(out_buf)
	addiu	$1, $1, %lo(out_buf)
	addu	$6, $1, $16
	addiu	$4, $zero, 4004
	jal	__rt_syscall
	addiu	$5, $zero, 1
	blez	$2, $BB3_103
	nop
# %bb.102:                              #   in Loop: Header=BB3_101 Depth=2
	addu	$16, $2, $16
	lw	$2, %lo(out_len)($18)
	slt	$1, $16, $2
	bnez	$1, $BB3_101
	nop
$BB3_103:                               #   in Loop: Header=BB3_5 Depth=1
	sw	$zero, %lo(out_len)($18)
	addiu	$16, $zero, 37
$BB3_104:                               #   in Loop: Header=BB3_5 Depth=1
	lw	$1, %lo(written)($fp)
	addiu	$1, $1, 1
	j	$BB3_4
	sw	$1, %lo(written)($fp)
$BB3_105:                               #   in Loop: Header=BB3_5 Depth=1
	lw	$1, %lo(out_len)($18)
	lw	$2, 20($sp)                     # 4-byte Folded Reload
	addu	$2, $2, $1
	sb	$16, 0($2)
	addiu	$3, $1, 1
	addiu	$1, $zero, 1024
	bne	$3, $1, $BB3_110
	sw	$3, %lo(out_len)($18)
# %bb.106:                              #   in Loop: Header=BB3_5 Depth=1
	addiu	$2, $zero, 1024
	addiu	$16, $zero, 0
$BB3_107:                               #   Parent Loop BB3_5 Depth=1
                                        # =>  This Inner Loop Header: Depth=2
	subu	$7, $2, $16
	lui	$1, %hi(out_buf)
	addiu	$1, $1, %lo(out_buf)
	addu	$6, $1, $16
	addiu	$4, $zero, 4004
	jal	__rt_syscall
	addiu	$5, $zero, 1
	blez	$2, $BB3_109
	nop
# %bb.108:                              #   in Loop: Header=BB3_107 Depth=2
	addu	$16, $2, $16
	lw	$2, %lo(out_len)($18)
	slt	$1, $16, $2
	bnez	$1, $BB3_107
	nop
$BB3_109:                               #   in Loop: Header=BB3_5 Depth=1
	sw	$zero, %lo(out_len)($18)
	addiu	$3, $zero, 0
	addiu	$16, $zero, 37
$BB3_110:                               #   in Loop: Header=BB3_5 Depth=1
	lw	$1, %lo(written)($fp)
	addiu	$2, $1, 1
	sw	$2, %lo(written)($fp)
	lbu	$5, 0($17)
	beqz	$5, $BB3_253
	nop
# %bb.111:                              #   in Loop: Header=BB3_5 Depth=1
	addiu	$4, $3, 1
	sw	$4, %lo(out_len)($18)
	lui	$1, %hi(out_buf)
	addiu	$1, $1, %lo(out_buf)
	addu	$1, $1, $3
	sb	$5, 0($1)
	addiu	$1, $zero, 1024
	beq	$4, $1, $BB3_113
	nop
# %bb.112:                              #   in Loop: Header=BB3_5 Depth=1
	addiu	$1, $zero, 10
	bne	$5, $1, $BB3_119
	nop
$BB3_113:                               #   in Loop: Header=BB3_5 Depth=1
	bltz	$3, $BB3_118
	nop
# %bb.114:                              #   in Loop: Header=BB3_5 Depth=1
	addiu	$16, $zero, 0
$BB3_115:                               #   Parent Loop BB3_5 Depth=1
                                        # =>  This Inner Loop Header: Depth=2
	subu	$7, $4, $16
	lui	$1, %hi(out_buf)
	addiu	$1, $1, %lo(out_buf)
	addu	$6, $1, $16
	addiu	$4, $zero, 4004
	jal	__rt_syscall
	addiu	$5, $zero, 1
	blez	$2, $BB3_117
	nop
# %bb.116:                              #   in Loop: Header=BB3_115 Depth=2
	addu	$16, $2, $16
	lw	$4, %lo(out_len)($18)
	slt	$1, $16, $4
	bnez	$1, $BB3_115
	nop
$BB3_117:                               #   in Loop: Header=BB3_5 Depth=1
	lw	$2, %lo(written)($fp)
	addiu	$16, $zero, 37
$BB3_118:                               #   in Loop: Header=BB3_5 Depth=1
	sw	$zero, %lo(out_len)($18)
$BB3_119:                               #   in Loop: Header=BB3_5 Depth=1
	addiu	$1, $2, 1
	j	$BB3_4
	sw	$1, %lo(written)($fp)
$BB3_120:                               #   in Loop: Header=BB3_5 Depth=1
	lw	$16, 60($sp)                    # 4-byte Folded Reload
	lw	$1, 0($16)
	sb	$1, 68($sp)
	addiu	$4, $sp, 72
	addiu	$5, $sp, 68
	jal	format_text
	addiu	$6, $zero, 1
	addiu	$16, $16, 4
	sw	$16, 60($sp)                    # 4-byte Folded Spill
	j	$BB3_4
	addiu	$16, $zero, 37
$BB3_121:                               #   in Loop: Header=BB3_5 Depth=1
	lw	$2, 60($sp)                     # 4-byte Folded Reload
	lw	$6, 0($2)
	addiu	$2, $2, 4
	beqz	$6, $BB3_178
	sw	$2, 60($sp)
# %bb.122:                              #   in Loop: Header=BB3_5 Depth=1
	addiu	$4, $sp, 72
	addiu	$5, $zero, 0
	jal	format_integer
	addiu	$7, $zero, 0
	j	$BB3_4
	nop
$BB3_123:                               #   in Loop: Header=BB3_5 Depth=1
	lui	$1, %hi($.str.1)
	addiu	$5, $1, %lo($.str.1)
	lw	$1, 60($sp)                     # 4-byte Folded Reload
	lw	$2, 0($1)
	sltiu	$1, $2, 1
	bnez	$1, $BB3_125
	nop
# %bb.124:                              #   in Loop: Header=BB3_5 Depth=1
	move	$5, $2
$BB3_125:                               #   in Loop: Header=BB3_5 Depth=1
	lbu	$1, 0($5)
	beqz	$1, $BB3_179
	nop
# %bb.126:                              #   in Loop: Header=BB3_5 Depth=1
	addiu	$2, $5, 1
	j	$BB3_128
	addiu	$6, $zero, 0
$BB3_127:                               #   in Loop: Header=BB3_128 Depth=2
	addu	$1, $2, $6
	lbu	$1, 0($1)
	beqz	$1, $BB3_180
	addiu	$6, $6, 1
$BB3_128:                               #   Parent Loop BB3_5 Depth=1
                                        # =>  This Inner Loop Header: Depth=2
	bltz	$3, $BB3_127
	nop
# %bb.129:                              #   in Loop: Header=BB3_128 Depth=2
	slt	$1, $6, $3
	bnez	$1, $BB3_127
	nop
# %bb.130:                              #   in Loop: Header=BB3_5 Depth=1
	j	$BB3_180
	nop
$BB3_131:                               #   in Loop: Header=BB3_5 Depth=1
	lw	$1, 60($sp)                     # 4-byte Folded Reload
	lw	$2, 0($1)
	addiu	$1, $zero, -1
	beq	$4, $1, $BB3_181
	nop
# %bb.132:                              #   in Loop: Header=BB3_5 Depth=1
	slti	$1, $4, -1
	beqz	$1, $BB3_182
	nop
# %bb.133:                              #   in Loop: Header=BB3_5 Depth=1
	sll	$1, $2, 24
	j	$BB3_182
	sra	$2, $1, 24
$BB3_134:                               #   in Loop: Header=BB3_5 Depth=1
	andi	$6, $2, 255
$BB3_135:                               #   in Loop: Header=BB3_5 Depth=1
	addiu	$1, $zero, -1
	xor	$1, $4, $1
	sltiu	$1, $1, 1
	beqz	$1, $BB3_137
	nop
# %bb.136:                              #   in Loop: Header=BB3_5 Depth=1
	andi	$6, $2, 65535
$BB3_137:                               #   in Loop: Header=BB3_5 Depth=1
	addiu	$4, $sp, 72
	addiu	$5, $zero, 0
	jal	format_integer
	addiu	$7, $zero, 0
	lw	$1, 60($sp)                     # 4-byte Folded Reload
	addiu	$1, $1, 4
	j	$BB3_4
	sw	$1, 60($sp)
$BB3_138:                               #   in Loop: Header=BB3_5 Depth=1
	bgez	$4, $BB3_192
	addiu	$6, $zero, 0
# %bb.139:                              #   in Loop: Header=BB3_5 Depth=1
	negu	$7, $4
	sltiu	$1, $4, -5
	beqz	$1, $BB3_186
	addiu	$11, $zero, 15625
# %bb.140:                              #   in Loop: Header=BB3_5 Depth=1
	j	$BB3_142
	nop
$BB3_141:                               #   in Loop: Header=BB3_142 Depth=2
	slti	$1, $6, 12
	bnez	$1, $BB3_183
	addiu	$7, $6, -6
$BB3_142:                               #   Parent Loop BB3_5 Depth=1
                                        # =>  This Loop Header: Depth=2
                                        #       Child Loop BB3_144 Depth 3
	blez	$3, $BB3_141
	move	$6, $7
# %bb.143:                              #   in Loop: Header=BB3_142 Depth=2
	addiu	$1, $25, %lo(to_decimal.b)
	addiu	$8, $1, 4
	addiu	$7, $zero, 0
	move	$9, $3
$BB3_144:                               #   Parent Loop BB3_5 Depth=1
                                        #     Parent Loop BB3_142 Depth=2
                                        # =>    This Inner Loop Header: Depth=3
	lw	$1, 0($8)
	mult	$1, $11
	mflo	$1
	addu	$10, $1, $7
	andi	$1, $10, 65535
	sw	$1, 0($8)
	srl	$7, $10, 16
	addiu	$9, $9, -1
	bnez	$9, $BB3_144
	addiu	$8, $8, 4
# %bb.145:                              #   in Loop: Header=BB3_142 Depth=2
	lui	$1, 1
	sltu	$1, $10, $1
	bnez	$1, $BB3_141
	nop
# %bb.146:                              #   in Loop: Header=BB3_142 Depth=2
	addiu	$1, $3, 1
	sw	$1, %lo(to_decimal.b)($25)
	sll	$1, $3, 2
	addiu	$3, $25, %lo(to_decimal.b)
	addu	$1, $3, $1
	sw	$7, 4($1)
	lw	$3, %lo(to_decimal.b)($25)
	j	$BB3_141
	nop
$BB3_147:                               #   in Loop: Header=BB3_5 Depth=1
	j	$BB3_149
	addiu	$2, $zero, 0
$BB3_148:                               #   in Loop: Header=BB3_5 Depth=1
	addiu	$2, $zero, 0
	lw	$6, 36($sp)                     # 4-byte Folded Reload
$BB3_149:                               #   in Loop: Header=BB3_5 Depth=1
	lui	$1, %hi(out_buf)
	addiu	$1, $1, %lo(out_buf)
	lw	$3, %lo(written)($fp)
	addiu	$4, $3, 1
	addiu	$3, $2, 1
	sw	$3, %lo(out_len)($18)
	sw	$4, %lo(written)($fp)
	addu	$1, $1, $2
	lbu	$5, 1($6)
	sb	$5, 0($1)
	addiu	$1, $zero, 1024
	beq	$3, $1, $BB3_151
	nop
# %bb.150:                              #   in Loop: Header=BB3_5 Depth=1
	andi	$1, $5, 255
	addiu	$5, $zero, 10
	bne	$1, $5, $BB3_157
	nop
$BB3_151:                               #   in Loop: Header=BB3_5 Depth=1
	bltz	$2, $BB3_156
	nop
# %bb.152:                              #   in Loop: Header=BB3_5 Depth=1
	sw	$6, 36($sp)                     # 4-byte Folded Spill
	addiu	$16, $zero, 0
$BB3_153:                               #   Parent Loop BB3_5 Depth=1
                                        # =>  This Inner Loop Header: Depth=2
	subu	$7, $3, $16
	lui	$1, %hi(out_buf)
	addiu	$1, $1, %lo(out_buf)
	addu	$6, $1, $16
	addiu	$4, $zero, 4004
	jal	__rt_syscall
	addiu	$5, $zero, 1
	blez	$2, $BB3_155
	nop
# %bb.154:                              #   in Loop: Header=BB3_153 Depth=2
	addu	$16, $2, $16
	lw	$3, %lo(out_len)($18)
	slt	$1, $16, $3
	bnez	$1, $BB3_153
	nop
$BB3_155:                               #   in Loop: Header=BB3_5 Depth=1
	lw	$4, %lo(written)($fp)
	lw	$6, 36($sp)                     # 4-byte Folded Reload
	j	$BB3_157
	addiu	$3, $zero, 0
$BB3_156:                               #   in Loop: Header=BB3_5 Depth=1
	addiu	$3, $zero, 0
$BB3_157:                               #   in Loop: Header=BB3_5 Depth=1
	lui	$1, %hi(out_buf)
	addiu	$1, $1, %lo(out_buf)
	addiu	$4, $4, 1
	addiu	$2, $3, 1
	sw	$2, %lo(out_len)($18)
	sw	$4, %lo(written)($fp)
	addu	$1, $1, $3
	lbu	$5, 2($6)
	sb	$5, 0($1)
	addiu	$1, $zero, 1024
	beq	$2, $1, $BB3_159
	nop
# %bb.158:                              #   in Loop: Header=BB3_5 Depth=1
	andi	$1, $5, 255
	addiu	$5, $zero, 10
	bne	$1, $5, $BB3_165
	nop
$BB3_159:                               #   in Loop: Header=BB3_5 Depth=1
	bltz	$3, $BB3_164
	nop
# %bb.160:                              #   in Loop: Header=BB3_5 Depth=1
	addiu	$16, $zero, 0
$BB3_161:                               #   Parent Loop BB3_5 Depth=1
                                        # =>  This Inner Loop Header: Depth=2
	subu	$7, $2, $16
	lui	$1, %hi(out_buf)
	addiu	$1, $1, %lo(out_buf)
	addu	$6, $1, $16
	addiu	$4, $zero, 4004
	jal	__rt_syscall
	addiu	$5, $zero, 1
	blez	$2, $BB3_163
	nop
# %bb.162:                              #   in Loop: Header=BB3_161 Depth=2
	addu	$16, $2, $16
	lw	$2, %lo(out_len)($18)
	slt	$1, $16, $2
	bnez	$1, $BB3_161
	nop
$BB3_163:                               #   in Loop: Header=BB3_5 Depth=1
	lw	$4, %lo(written)($fp)
$BB3_164:                               #   in Loop: Header=BB3_5 Depth=1
	sw	$zero, %lo(out_len)($18)
	addiu	$2, $zero, 0
$BB3_165:                               #   in Loop: Header=BB3_5 Depth=1
	addiu	$3, $4, 1
	sw	$3, %lo(written)($fp)
	lw	$1, 72($sp)
	beqz	$1, $BB3_176
	nop
# %bb.166:                              #   in Loop: Header=BB3_5 Depth=1
	lw	$1, 92($sp)
	lw	$4, 32($sp)                     # 4-byte Folded Reload
	subu	$16, $1, $4
	bgtz	$16, $BB3_170
	nop
# %bb.167:                              #   in Loop: Header=BB3_5 Depth=1
	j	$BB3_4
	addiu	$16, $zero, 37
$BB3_168:                               #   in Loop: Header=BB3_170 Depth=2
	sw	$zero, %lo(out_len)($18)
	lui	$fp, %hi(written)
	lw	$3, %lo(written)($fp)
	addiu	$4, $zero, 0
$BB3_169:                               #   in Loop: Header=BB3_170 Depth=2
	addiu	$1, $16, -1
	addiu	$3, $3, 1
	sw	$3, %lo(written)($fp)
	slti	$5, $16, 2
	move	$2, $4
	bnez	$5, $BB3_175
	move	$16, $1
$BB3_170:                               #   Parent Loop BB3_5 Depth=1
                                        # =>  This Loop Header: Depth=2
                                        #       Child Loop BB3_172 Depth 3
	lui	$1, %hi(out_buf)
	addiu	$1, $1, %lo(out_buf)
	addiu	$4, $2, 1
	sw	$4, %lo(out_len)($18)
	addu	$1, $1, $2
	addiu	$2, $zero, 32
	sb	$2, 0($1)
	addiu	$1, $zero, 1024
	bne	$4, $1, $BB3_169
	nop
# %bb.171:                              #   in Loop: Header=BB3_170 Depth=2
	addiu	$2, $zero, 1024
	addiu	$fp, $zero, 0
$BB3_172:                               #   Parent Loop BB3_5 Depth=1
                                        #     Parent Loop BB3_170 Depth=2
                                        # =>    This Inner Loop Header: Depth=3
	subu	$7, $2, $fp
	lui	$1, %hi(out_buf)
	addiu	$1, $1, %lo(out_buf)
	addu	$6, $1, $fp
	addiu	$4, $zero, 4004
	jal	__rt_syscall
	addiu	$5, $zero, 1
	blez	$2, $BB3_168
	nop
# %bb.173:                              #   in Loop: Header=BB3_172 Depth=3
	addu	$fp, $2, $fp
	lw	$2, %lo(out_len)($18)
	slt	$1, $fp, $2
	bnez	$1, $BB3_172
	nop
# %bb.174:                              #   in Loop: Header=BB3_170 Depth=2
	j	$BB3_168
	nop
$BB3_175:                               #   in Loop: Header=BB3_5 Depth=1
	j	$BB3_4
	addiu	$16, $zero, 37
$BB3_176:                               #   in Loop: Header=BB3_5 Depth=1
	j	$BB3_4
	addiu	$16, $zero, 37
$BB3_177:                               #   in Loop: Header=BB3_5 Depth=1
	negu	$1, $6
	not	$2, $5
	sltiu	$3, $6, 1
	addu	$5, $3, $2
	addiu	$4, $sp, 72
	move	$6, $1
	jal	format_integer
	addiu	$7, $zero, 1
	j	$BB3_4
	nop
$BB3_178:                               #   in Loop: Header=BB3_5 Depth=1
	addiu	$4, $sp, 72
	lw	$5, 16($sp)                     # 4-byte Folded Reload
	jal	format_text
	addiu	$6, $zero, 5
	j	$BB3_4
	nop
$BB3_179:                               #   in Loop: Header=BB3_5 Depth=1
	addiu	$6, $zero, 0
$BB3_180:                               #   in Loop: Header=BB3_5 Depth=1
	lw	$1, 60($sp)                     # 4-byte Folded Reload
	addiu	$1, $1, 4
	sw	$1, 60($sp)                     # 4-byte Folded Spill
	jal	format_text
	addiu	$4, $sp, 72
	j	$BB3_4
	nop
$BB3_181:                               #   in Loop: Header=BB3_5 Depth=1
	sll	$1, $2, 16
	sra	$2, $1, 16
$BB3_182:                               #   in Loop: Header=BB3_5 Depth=1
	lw	$1, 60($sp)                     # 4-byte Folded Reload
	addiu	$1, $1, 4
	sw	$1, 60($sp)                     # 4-byte Folded Spill
	sra	$1, $2, 31
	addu	$3, $2, $1
	xor	$6, $3, $1
	srl	$7, $2, 31
	addiu	$4, $sp, 72
	jal	format_integer
	addiu	$5, $zero, 0
	j	$BB3_4
	nop
$BB3_183:                               #   in Loop: Header=BB3_5 Depth=1
	slti	$1, $6, 7
	beqz	$1, $BB3_186
	nop
# %bb.184:                              #   in Loop: Header=BB3_5 Depth=1
	j	$BB3_192
	move	$6, $4
$BB3_185:                               #   in Loop: Header=BB3_186 Depth=2
	slti	$1, $6, 2
	bnez	$1, $BB3_191
	addiu	$7, $6, -1
$BB3_186:                               #   Parent Loop BB3_5 Depth=1
                                        # =>  This Loop Header: Depth=2
                                        #       Child Loop BB3_188 Depth 3
	blez	$3, $BB3_185
	move	$6, $7
# %bb.187:                              #   in Loop: Header=BB3_186 Depth=2
	addiu	$1, $25, %lo(to_decimal.b)
	addiu	$8, $1, 4
	addiu	$7, $zero, 0
	move	$9, $3
$BB3_188:                               #   Parent Loop BB3_5 Depth=1
                                        #     Parent Loop BB3_186 Depth=2
                                        # =>    This Inner Loop Header: Depth=3
	lw	$1, 0($8)
	sll	$10, $1, 2
	addu	$1, $10, $1
	addu	$10, $1, $7
	andi	$1, $10, 65535
	sw	$1, 0($8)
	srl	$7, $10, 16
	addiu	$9, $9, -1
	bnez	$9, $BB3_188
	addiu	$8, $8, 4
# %bb.189:                              #   in Loop: Header=BB3_186 Depth=2
	lui	$1, 1
	sltu	$1, $10, $1
	bnez	$1, $BB3_185
	nop
# %bb.190:                              #   in Loop: Header=BB3_186 Depth=2
	addiu	$1, $3, 1
	sw	$1, %lo(to_decimal.b)($25)
	sll	$1, $3, 2
	addiu	$3, $25, %lo(to_decimal.b)
	addu	$1, $3, $1
	sw	$7, 4($1)
	lw	$3, %lo(to_decimal.b)($25)
	j	$BB3_185
	nop
$BB3_191:                               #   in Loop: Header=BB3_5 Depth=1
	move	$6, $4
$BB3_192:                               #   in Loop: Header=BB3_5 Depth=1
	bgtz	$3, $BB3_200
	addiu	$8, $zero, 0
$BB3_193:                               #   in Loop: Header=BB3_5 Depth=1
	sra	$1, $8, 31
	and	$7, $1, $8
	addiu	$3, $8, -1
	lui	$10, %hi(to_decimal.rev)
	addiu	$16, $zero, 37
$BB3_194:                               #   Parent Loop BB3_5 Depth=1
                                        # =>  This Inner Loop Header: Depth=2
	blez	$8, $BB3_207
	nop
# %bb.195:                              #   in Loop: Header=BB3_194 Depth=2
	move	$4, $8
	move	$9, $3
	addiu	$8, $8, -1
	addiu	$1, $10, %lo(to_decimal.rev)
	addu	$1, $1, $8
	lbu	$1, 0($1)
	beqz	$1, $BB3_194
	addiu	$3, $3, -1
# %bb.196:                              #   in Loop: Header=BB3_5 Depth=1
	addu	$3, $4, $6
	lui	$1, %hi(format_double.x)
	addiu	$1, $1, %lo(format_double.x)
	sw	$3, 4($1)
	addiu	$6, $1, 8
	move	$7, $4
	move	$8, $18
$BB3_197:                               #   Parent Loop BB3_5 Depth=1
                                        # =>  This Inner Loop Header: Depth=2
	addiu	$1, $10, %lo(to_decimal.rev)
	addu	$1, $1, $9
	lbu	$1, 0($1)
	sb	$1, 0($6)
	addiu	$9, $9, -1
	addiu	$7, $7, -1
	bnez	$7, $BB3_197
	addiu	$6, $6, 1
# %bb.198:                              #   in Loop: Header=BB3_5 Depth=1
	move	$7, $4
	lui	$6, %hi(format_double.x)
	j	$BB3_208
	lui	$18, %hi(out_len)
$BB3_199:                               #   in Loop: Header=BB3_200 Depth=2
	multu	$7, $16
	mfhi	$1
	lw	$13, 56($sp)                    # 4-byte Folded Reload
	multu	$7, $13
	mfhi	$8
	lw	$9, 52($sp)                     # 4-byte Folded Reload
	multu	$7, $9
	mfhi	$9
	srl	$9, $9, 5
	multu	$9, $13
	mfhi	$10
	srl	$11, $8, 3
	multu	$11, $13
	mfhi	$12
	srl	$1, $1, 6
	multu	$1, $13
	mfhi	$13
	sll	$8, $11, 1
	sll	$14, $11, 3
	addu	$14, $14, $8
	addiu	$8, $4, 4
	ori	$15, $4, 1
	ori	$24, $4, 2
	ori	$25, $4, 3
	lw	$ra, 48($sp)                    # 4-byte Folded Reload
	addu	$25, $ra, $25
	addu	$24, $ra, $24
	subu	$7, $7, $14
	addu	$4, $ra, $4
	sb	$7, 0($4)
	addu	$4, $ra, $15
	srl	$7, $12, 3
	sll	$12, $7, 1
	sll	$7, $7, 3
	addu	$7, $7, $12
	subu	$7, $11, $7
	sb	$7, 0($4)
	srl	$4, $10, 3
	sll	$7, $4, 1
	sll	$4, $4, 3
	addu	$4, $4, $7
	subu	$4, $9, $4
	sb	$4, 0($24)
	srl	$4, $13, 3
	sll	$7, $4, 1
	sll	$4, $4, 3
	addu	$4, $4, $7
	subu	$1, $1, $4
	sb	$1, 0($25)
	blez	$3, $BB3_193
	lui	$25, %hi(to_decimal.b)
$BB3_200:                               #   Parent Loop BB3_5 Depth=1
                                        # =>  This Loop Header: Depth=2
                                        #       Child Loop BB3_201 Depth 3
                                        #       Child Loop BB3_204 Depth 3
	move	$4, $8
	sll	$1, $3, 2
	addiu	$7, $25, %lo(to_decimal.b)
	addu	$8, $7, $1
	addiu	$3, $3, 1
	addiu	$7, $zero, 0
$BB3_201:                               #   Parent Loop BB3_5 Depth=1
                                        #     Parent Loop BB3_200 Depth=2
                                        # =>    This Inner Loop Header: Depth=3
	sll	$1, $7, 16
	lw	$7, 0($8)
	or	$1, $7, $1
	multu	$1, $23
	mfhi	$7
	srl	$7, $7, 13
	mult	$7, $21
	mflo	$9
	sw	$7, 0($8)
	addiu	$8, $8, -4
	addiu	$3, $3, -1
	sltiu	$10, $3, 2
	beqz	$10, $BB3_201
	subu	$7, $1, $9
# %bb.202:                              #   in Loop: Header=BB3_200 Depth=2
	lw	$3, %lo(to_decimal.b)($25)
	blez	$3, $BB3_199
	nop
# %bb.203:                              #   in Loop: Header=BB3_200 Depth=2
	sll	$1, $3, 2
	addiu	$8, $25, %lo(to_decimal.b)
	addu	$8, $8, $1
$BB3_204:                               #   Parent Loop BB3_5 Depth=1
                                        #     Parent Loop BB3_200 Depth=2
                                        # =>    This Inner Loop Header: Depth=3
	lw	$1, 0($8)
	bnez	$1, $BB3_199
	nop
# %bb.205:                              #   in Loop: Header=BB3_204 Depth=3
	addiu	$3, $3, -1
	sw	$3, %lo(to_decimal.b)($25)
	addiu	$1, $3, 1
	sltiu	$1, $1, 2
	beqz	$1, $BB3_204
	addiu	$8, $8, -4
# %bb.206:                              #   in Loop: Header=BB3_200 Depth=2
	j	$BB3_199
	addiu	$3, $zero, 0
$BB3_207:                               #   in Loop: Header=BB3_5 Depth=1
	addu	$3, $7, $6
	lui	$6, %hi(format_double.x)
	addiu	$1, $6, %lo(format_double.x)
	sw	$3, 4($1)
	move	$8, $18
	lui	$18, %hi(out_len)
$BB3_208:                               #   Parent Loop BB3_5 Depth=1
                                        # =>  This Inner Loop Header: Depth=2
	move	$4, $7
	blez	$7, $BB3_210
	sw	$7, %lo(format_double.x)($6)
# %bb.209:                              #   in Loop: Header=BB3_208 Depth=2
	addiu	$1, $6, %lo(format_double.x)
	addu	$1, $1, $4
	lbu	$1, 7($1)
	beqz	$1, $BB3_208
	addiu	$7, $4, -1
$BB3_210:                               #   in Loop: Header=BB3_5 Depth=1
	addiu	$2, $2, -69
	sltiu	$1, $2, 34
	beqz	$1, $BB3_214
	nop
$BB3_211:                               #   in Loop: Header=BB3_5 Depth=1
	sll	$1, $2, 2
	lui	$2, %hi($JTI3_3)
	addu	$1, $1, $2
	lw	$1, %lo($JTI3_3)($1)
	jr	$1
	nop
$BB3_212:                               #   in Loop: Header=BB3_5 Depth=1
	addiu	$4, $sp, 72
	jal	format_exponent
	move	$6, $8
	j	$BB3_4
	nop
$BB3_213:                               #   in Loop: Header=BB3_5 Depth=1
	addiu	$4, $sp, 72
	jal	format_fixed
	move	$6, $8
	j	$BB3_4
	nop
$BB3_214:                               #   in Loop: Header=BB3_5 Depth=1
	sltiu	$1, $5, 1
	beqz	$1, $BB3_218
	addiu	$2, $zero, 1
# %bb.215:                              #   in Loop: Header=BB3_5 Depth=1
	slti	$1, $2, 2000
	beqz	$1, $BB3_219
	nop
$BB3_216:                               #   in Loop: Header=BB3_5 Depth=1
	slt	$1, $2, $4
	beqz	$1, $BB3_235
	nop
# %bb.217:                              #   in Loop: Header=BB3_5 Depth=1
	j	$BB3_220
	nop
$BB3_218:                               #   in Loop: Header=BB3_5 Depth=1
	move	$2, $5
	slti	$1, $2, 2000
	bnez	$1, $BB3_216
	nop
$BB3_219:                               #   in Loop: Header=BB3_5 Depth=1
	addiu	$2, $zero, 2000
	slt	$1, $2, $4
	beqz	$1, $BB3_235
	nop
$BB3_220:                               #   in Loop: Header=BB3_5 Depth=1
	addiu	$1, $6, %lo(format_double.x)
	addu	$1, $1, $2
	lb	$5, 8($1)
	addiu	$7, $zero, 5
	bne	$5, $7, $BB3_223
	nop
# %bb.221:                              #   in Loop: Header=BB3_5 Depth=1
	addiu	$1, $2, 1
	slt	$1, $1, $4
	beqz	$1, $BB3_224
	nop
# %bb.222:                              #   in Loop: Header=BB3_5 Depth=1
	j	$BB3_226
	sw	$2, %lo(format_double.x)($6)
$BB3_223:                               #   in Loop: Header=BB3_5 Depth=1
	j	$BB3_225
	slt	$5, $7, $5
$BB3_224:                               #   in Loop: Header=BB3_5 Depth=1
	addiu	$1, $6, %lo(format_double.x)
	addu	$1, $2, $1
	lbu	$1, 7($1)
	andi	$5, $1, 1
$BB3_225:                               #   in Loop: Header=BB3_5 Depth=1
	sw	$2, %lo(format_double.x)($6)
	beqz	$5, $BB3_230
	move	$4, $2
$BB3_226:                               #   in Loop: Header=BB3_5 Depth=1
	lui	$7, %hi(format_double.x)
	move	$4, $2
$BB3_227:                               #   Parent Loop BB3_5 Depth=1
                                        # =>  This Inner Loop Header: Depth=2
	beqz	$4, $BB3_232
	nop
# %bb.228:                              #   in Loop: Header=BB3_227 Depth=2
	addiu	$5, $7, %lo(format_double.x)
	addu	$1, $5, $4
	lbu	$6, 7($1)
	addiu	$1, $zero, 9
	beq	$6, $1, $BB3_227
	addiu	$4, $4, -1
# %bb.229:                              #   in Loop: Header=BB3_5 Depth=1
	addu	$1, $5, $4
	addiu	$3, $6, 1
	sb	$3, 8($1)
	addiu	$4, $4, 1
	lui	$6, %hi(format_double.x)
	sw	$4, %lo(format_double.x)($6)
$BB3_230:                               #   in Loop: Header=BB3_5 Depth=1
	bgtz	$4, $BB3_233
	nop
# %bb.231:                              #   in Loop: Header=BB3_5 Depth=1
	j	$BB3_235
	nop
$BB3_232:                               #   in Loop: Header=BB3_5 Depth=1
	addiu	$4, $zero, 1
	lui	$6, %hi(format_double.x)
	sw	$4, %lo(format_double.x)($6)
	addiu	$1, $6, %lo(format_double.x)
	addiu	$3, $3, 1
	sw	$3, 4($1)
	sb	$4, 8($1)
$BB3_233:                               #   Parent Loop BB3_5 Depth=1
                                        # =>  This Inner Loop Header: Depth=2
	addiu	$1, $6, %lo(format_double.x)
	addu	$1, $1, $4
	lbu	$1, 7($1)
	bnez	$1, $BB3_235
	nop
# %bb.234:                              #   in Loop: Header=BB3_233 Depth=2
	addiu	$4, $4, -1
	addiu	$1, $4, 1
	sltiu	$1, $1, 2
	beqz	$1, $BB3_233
	sw	$4, %lo(format_double.x)($6)
$BB3_235:                               #   in Loop: Header=BB3_5 Depth=1
	slti	$1, $4, 1
	addiu	$3, $6, %lo(format_double.x)
	lw	$3, 4($3)
	bnez	$1, $BB3_237
	addiu	$5, $zero, 0
# %bb.236:                              #   in Loop: Header=BB3_5 Depth=1
	addiu	$5, $3, -1
$BB3_237:                               #   in Loop: Header=BB3_5 Depth=1
	slt	$1, $5, $2
	beqz	$1, $BB3_244
	nop
# %bb.238:                              #   in Loop: Header=BB3_5 Depth=1
	slti	$1, $5, -4
	bnez	$1, $BB3_244
	nop
# %bb.239:                              #   in Loop: Header=BB3_5 Depth=1
	not	$1, $5
	addu	$5, $2, $1
	lw	$1, 84($sp)
	bnez	$1, $BB3_243
	nop
# %bb.240:                              #   in Loop: Header=BB3_5 Depth=1
	subu	$2, $4, $3
	slt	$1, $2, $5
	beqz	$1, $BB3_243
	nop
# %bb.241:                              #   in Loop: Header=BB3_5 Depth=1
	slti	$1, $2, 1
	bnez	$1, $BB3_243
	addiu	$5, $zero, 0
# %bb.242:                              #   in Loop: Header=BB3_5 Depth=1
	move	$5, $2
$BB3_243:                               #   in Loop: Header=BB3_5 Depth=1
	addiu	$4, $sp, 72
	jal	format_fixed
	move	$6, $8
	j	$BB3_4
	nop
$BB3_244:                               #   in Loop: Header=BB3_5 Depth=1
	slti	$1, $4, 2
	bnez	$1, $BB3_246
	addiu	$5, $zero, 0
# %bb.245:                              #   in Loop: Header=BB3_5 Depth=1
	addiu	$5, $4, -1
$BB3_246:                               #   in Loop: Header=BB3_5 Depth=1
	slt	$1, $4, $2
	bnez	$1, $BB3_248
	addiu	$2, $2, -1
# %bb.247:                              #   in Loop: Header=BB3_5 Depth=1
	move	$5, $2
$BB3_248:                               #   in Loop: Header=BB3_5 Depth=1
	lw	$1, 84($sp)
	sltiu	$1, $1, 1
	bnez	$1, $BB3_250
	nop
# %bb.249:                              #   in Loop: Header=BB3_5 Depth=1
	move	$5, $2
$BB3_250:                               #   in Loop: Header=BB3_5 Depth=1
	addiu	$4, $sp, 72
	jal	format_exponent
	move	$6, $8
	j	$BB3_4
	nop
$BB3_251:
	lui	$1, %hi(written)
	j	$BB3_253
	lw	$2, %lo(written)($1)
$BB3_252:
	addiu	$2, $zero, 0
$BB3_253:
	lw	$16, 104($sp)                   # 4-byte Folded Reload
	lw	$17, 108($sp)                   # 4-byte Folded Reload
	lw	$18, 112($sp)                   # 4-byte Folded Reload
	lw	$19, 116($sp)                   # 4-byte Folded Reload
	lw	$20, 120($sp)                   # 4-byte Folded Reload
	lw	$21, 124($sp)                   # 4-byte Folded Reload
	lw	$22, 128($sp)                   # 4-byte Folded Reload
	lw	$23, 132($sp)                   # 4-byte Folded Reload
	lw	$fp, 136($sp)                   # 4-byte Folded Reload
	lw	$ra, 140($sp)                   # 4-byte Folded Reload
	jr	$ra
	addiu	$sp, $sp, 144
	.set	at
	.set	macro
	.set	reorder
	.end	printf
$func_end3:
	.size	printf, ($func_end3)-printf
	.section	.rodata,"a",@progbits
	.p2align	2
$JTI3_0:
	.4byte	($BB3_10)
	.4byte	($BB3_21)
	.4byte	($BB3_21)
	.4byte	($BB3_7)
	.4byte	($BB3_21)
	.4byte	($BB3_21)
	.4byte	($BB3_21)
	.4byte	($BB3_21)
	.4byte	($BB3_21)
	.4byte	($BB3_21)
	.4byte	($BB3_25)
	.4byte	($BB3_11)
	.4byte	($BB3_21)
	.4byte	($BB3_12)
	.4byte	($BB3_21)
	.4byte	($BB3_21)
	.4byte	($BB3_13)
$JTI3_1:
	.4byte	($BB3_39)
	.4byte	($BB3_44)
	.4byte	($BB3_44)
	.4byte	($BB3_44)
	.4byte	($BB3_44)
	.4byte	($BB3_44)
	.4byte	($BB3_44)
	.4byte	($BB3_44)
	.4byte	($BB3_44)
	.4byte	($BB3_44)
	.4byte	($BB3_44)
	.4byte	($BB3_44)
	.4byte	($BB3_44)
	.4byte	($BB3_44)
	.4byte	($BB3_44)
	.4byte	($BB3_44)
	.4byte	($BB3_44)
	.4byte	($BB3_44)
	.4byte	($BB3_44)
	.4byte	($BB3_44)
	.4byte	($BB3_44)
	.4byte	($BB3_44)
	.4byte	($BB3_44)
	.4byte	($BB3_44)
	.4byte	($BB3_44)
	.4byte	($BB3_44)
	.4byte	($BB3_44)
	.4byte	($BB3_44)
	.4byte	($BB3_42)
	.4byte	($BB3_44)
	.4byte	($BB3_44)
	.4byte	($BB3_44)
	.4byte	($BB3_43)
	.4byte	($BB3_44)
	.4byte	($BB3_44)
	.4byte	($BB3_44)
	.4byte	($BB3_44)
	.4byte	($BB3_44)
	.4byte	($BB3_44)
	.4byte	($BB3_44)
	.4byte	($BB3_38)
	.4byte	($BB3_44)
	.4byte	($BB3_44)
	.4byte	($BB3_44)
	.4byte	($BB3_44)
	.4byte	($BB3_44)
	.4byte	($BB3_38)
$JTI3_2:
	.4byte	($BB3_99)
	.4byte	($BB3_105)
	.4byte	($BB3_105)
	.4byte	($BB3_105)
	.4byte	($BB3_105)
	.4byte	($BB3_105)
	.4byte	($BB3_105)
	.4byte	($BB3_105)
	.4byte	($BB3_105)
	.4byte	($BB3_105)
	.4byte	($BB3_105)
	.4byte	($BB3_105)
	.4byte	($BB3_105)
	.4byte	($BB3_105)
	.4byte	($BB3_105)
	.4byte	($BB3_105)
	.4byte	($BB3_105)
	.4byte	($BB3_105)
	.4byte	($BB3_105)
	.4byte	($BB3_105)
	.4byte	($BB3_105)
	.4byte	($BB3_105)
	.4byte	($BB3_105)
	.4byte	($BB3_105)
	.4byte	($BB3_105)
	.4byte	($BB3_105)
	.4byte	($BB3_105)
	.4byte	($BB3_105)
	.4byte	($BB3_105)
	.4byte	($BB3_105)
	.4byte	($BB3_105)
	.4byte	($BB3_105)
	.4byte	($BB3_46)
	.4byte	($BB3_46)
	.4byte	($BB3_46)
	.4byte	($BB3_105)
	.4byte	($BB3_105)
	.4byte	($BB3_105)
	.4byte	($BB3_105)
	.4byte	($BB3_105)
	.4byte	($BB3_105)
	.4byte	($BB3_105)
	.4byte	($BB3_105)
	.4byte	($BB3_105)
	.4byte	($BB3_105)
	.4byte	($BB3_105)
	.4byte	($BB3_105)
	.4byte	($BB3_105)
	.4byte	($BB3_105)
	.4byte	($BB3_105)
	.4byte	($BB3_105)
	.4byte	($BB3_52)
	.4byte	($BB3_105)
	.4byte	($BB3_105)
	.4byte	($BB3_105)
	.4byte	($BB3_105)
	.4byte	($BB3_105)
	.4byte	($BB3_105)
	.4byte	($BB3_105)
	.4byte	($BB3_105)
	.4byte	($BB3_105)
	.4byte	($BB3_105)
	.4byte	($BB3_120)
	.4byte	($BB3_92)
	.4byte	($BB3_46)
	.4byte	($BB3_46)
	.4byte	($BB3_46)
	.4byte	($BB3_105)
	.4byte	($BB3_92)
	.4byte	($BB3_105)
	.4byte	($BB3_105)
	.4byte	($BB3_105)
	.4byte	($BB3_105)
	.4byte	($BB3_105)
	.4byte	($BB3_52)
	.4byte	($BB3_121)
	.4byte	($BB3_105)
	.4byte	($BB3_105)
	.4byte	($BB3_123)
	.4byte	($BB3_105)
	.4byte	($BB3_52)
	.4byte	($BB3_105)
	.4byte	($BB3_105)
	.4byte	($BB3_52)
$JTI3_3:
	.4byte	($BB3_212)
	.4byte	($BB3_213)
	.4byte	($BB3_214)
	.4byte	($BB3_214)
	.4byte	($BB3_214)
	.4byte	($BB3_214)
	.4byte	($BB3_214)
	.4byte	($BB3_214)
	.4byte	($BB3_214)
	.4byte	($BB3_214)
	.4byte	($BB3_214)
	.4byte	($BB3_214)
	.4byte	($BB3_214)
	.4byte	($BB3_214)
	.4byte	($BB3_214)
	.4byte	($BB3_214)
	.4byte	($BB3_214)
	.4byte	($BB3_214)
	.4byte	($BB3_214)
	.4byte	($BB3_214)
	.4byte	($BB3_214)
	.4byte	($BB3_214)
	.4byte	($BB3_214)
	.4byte	($BB3_214)
	.4byte	($BB3_214)
	.4byte	($BB3_214)
	.4byte	($BB3_214)
	.4byte	($BB3_214)
	.4byte	($BB3_214)
	.4byte	($BB3_214)
	.4byte	($BB3_214)
	.4byte	($BB3_214)
	.4byte	($BB3_212)
	.4byte	($BB3_213)
                                        # -- End function
	.text
	.p2align	2                               # -- Begin function format_integer
	.type	format_integer,@function
	.set	nomicromips
	.set	nomips16
	.ent	format_integer
format_integer:                         # @format_integer
	.frame	$sp,96,$ra
	.mask 	0xc0ff0000,-4
	.fmask	0x00000000,0
	.set	noreorder
	.set	nomacro
	.set	noat
# %bb.0:
	addiu	$sp, $sp, -96
	sw	$ra, 92($sp)                    # 4-byte Folded Spill
	sw	$fp, 88($sp)                    # 4-byte Folded Spill
	sw	$23, 84($sp)                    # 4-byte Folded Spill
	sw	$22, 80($sp)                    # 4-byte Folded Spill
	sw	$21, 76($sp)                    # 4-byte Folded Spill
	sw	$20, 72($sp)                    # 4-byte Folded Spill
	sw	$19, 68($sp)                    # 4-byte Folded Spill
	sw	$18, 64($sp)                    # 4-byte Folded Spill
	sw	$17, 60($sp)                    # 4-byte Folded Spill
	sw	$16, 56($sp)                    # 4-byte Folded Spill
	lw	$2, 28($4)
	addiu	$1, $zero, 88
	xor	$1, $2, $1
	sltiu	$1, $1, 1
	bnez	$1, $BB4_2
	move	$17, $4
$BB4_1:
	lui	$1, %hi($.str.3)
	j	$BB4_3
	addiu	$4, $1, %lo($.str.3)
$BB4_2:
	lui	$1, %hi($.str.2)
	addiu	$4, $1, %lo($.str.2)
$BB4_3:
	addiu	$9, $2, -88
	sltiu	$1, $9, 33
	beqz	$1, $BB4_11
	or	$3, $6, $5
$BB4_4:
	sll	$1, $9, 2
	lui	$9, %hi($JTI4_0)
	addu	$1, $1, $9
	lw	$1, %lo($JTI4_0)($1)
	jr	$1
	addiu	$8, $zero, 8
$BB4_5:
	addiu	$8, $zero, 16
$BB4_6:
	beqz	$3, $BB4_12
	addiu	$14, $sp, 32
$BB4_7:
	addiu	$9, $zero, 0
$BB4_8:                                 # =>This Inner Loop Header: Depth=1
	divu	$zero, $5, $8
	teq	$8, $zero, 7
	mflo	$10
	mult	$10, $8
	mflo	$1
	subu	$1, $5, $1
	sll	$1, $1, 16
	srl	$11, $6, 16
	or	$1, $1, $11
	divu	$zero, $1, $8
	teq	$8, $zero, 7
	mflo	$11
	mult	$11, $8
	mflo	$12
	andi	$6, $6, 65535
	subu	$1, $1, $12
	sll	$1, $1, 16
	or	$1, $1, $6
	divu	$zero, $1, $8
	teq	$8, $zero, 7
	mflo	$6
	mult	$6, $8
	mflo	$12
	addiu	$20, $9, 1
	sltu	$13, $5, $8
	addu	$5, $14, $9
	sll	$9, $11, 16
	subu	$1, $1, $12
	addu	$1, $4, $1
	lbu	$1, 0($1)
	sb	$1, 0($5)
	or	$6, $6, $9
	move	$9, $20
	beqz	$13, $BB4_8
	move	$5, $10
# %bb.9:                                #   in Loop: Header=BB4_8 Depth=1
	move	$9, $20
	bnez	$6, $BB4_8
	move	$5, $10
# %bb.10:
	lw	$5, 24($17)
	j	$BB4_15
	nop
$BB4_11:
	addiu	$8, $zero, 10
	bnez	$3, $BB4_7
	addiu	$14, $sp, 32
$BB4_12:
	lw	$5, 24($17)
	beqz	$5, $BB4_14
	nop
# %bb.13:
	addiu	$1, $zero, 48
	sb	$1, 32($sp)
	j	$BB4_15
	addiu	$20, $zero, 1
$BB4_14:
	addiu	$5, $zero, 0
	addiu	$20, $zero, 0
$BB4_15:
	slt	$1, $20, $5
	xori	$1, $1, 1
	bnez	$1, $BB4_17
	addiu	$4, $zero, 0
$BB4_16:
	subu	$4, $5, $20
$BB4_17:
	addiu	$6, $2, -100
	sltiu	$1, $6, 13
	beqz	$1, $BB4_21
	lui	$5, %hi($.str.5)
$BB4_18:
	addiu	$18, $5, %lo($.str.5)
	sll	$1, $6, 2
	lui	$6, %hi($JTI4_1)
	addu	$1, $1, $6
	lw	$1, %lo($JTI4_1)($1)
	jr	$1
	move	$21, $4
$BB4_19:
	beqz	$7, $BB4_34
	nop
# %bb.20:
	lui	$1, %hi($.str.7)
	addiu	$18, $1, %lo($.str.7)
	j	$BB4_44
	move	$21, $4
$BB4_21:
	sltu	$1, $zero, $3
	lw	$3, 12($17)
	sltu	$3, $zero, $3
	and	$3, $1, $3
	addiu	$1, $zero, 120
	xor	$1, $2, $1
	sltiu	$1, $1, 1
	and	$6, $3, $1
	bnez	$6, $BB4_23
	addiu	$18, $5, %lo($.str.5)
# %bb.22:
	lui	$1, %hi($.str.4)
	addiu	$18, $1, %lo($.str.4)
$BB4_23:
	bnez	$6, $BB4_40
	nop
# %bb.24:
	bnez	$3, $BB4_32
	nop
# %bb.25:
	j	$BB4_44
	move	$21, $4
$BB4_26:
	lw	$5, 12($17)
	beqz	$5, $BB4_30
	nop
# %bb.27:
	bnez	$4, $BB4_30
	nop
# %bb.28:
	lui	$1, %hi($.str.4)
	addiu	$18, $1, %lo($.str.4)
	beqz	$20, $BB4_44
	addiu	$21, $zero, 1
# %bb.29:
	addu	$1, $20, $14
	lbu	$1, -1($1)
	addiu	$6, $zero, 48
	bne	$1, $6, $BB4_44
	nop
$BB4_30:
	lui	$1, %hi($.str.4)
	beqz	$3, $BB4_41
	addiu	$18, $1, %lo($.str.4)
# %bb.31:
	beqz	$5, $BB4_42
	nop
$BB4_32:
	addiu	$1, $zero, 88
	xor	$1, $2, $1
	sltiu	$1, $1, 1
	bnez	$1, $BB4_36
	nop
# %bb.33:
	lui	$1, %hi($.str.4)
	j	$BB4_37
	addiu	$18, $1, %lo($.str.4)
$BB4_34:
	lw	$1, 4($17)
	beqz	$1, $BB4_38
	nop
# %bb.35:
	lui	$1, %hi($.str.8)
	addiu	$18, $1, %lo($.str.8)
	j	$BB4_44
	move	$21, $4
$BB4_36:
	lui	$1, %hi($.str.6)
	addiu	$18, $1, %lo($.str.6)
$BB4_37:
	j	$BB4_44
	move	$21, $4
$BB4_38:
	lw	$1, 8($17)
	sltiu	$1, $1, 1
	bnez	$1, $BB4_43
	nop
# %bb.39:
	lui	$1, %hi($.str.9)
	addiu	$18, $1, %lo($.str.9)
	j	$BB4_44
	move	$21, $4
$BB4_40:
	j	$BB4_44
	move	$21, $4
$BB4_41:
	j	$BB4_44
	move	$21, $4
$BB4_42:
	j	$BB4_44
	move	$21, $4
$BB4_43:
	lui	$1, %hi($.str.4)
	addiu	$18, $1, %lo($.str.4)
	move	$21, $4
$BB4_44:
	sw	$14, 28($sp)                    # 4-byte Folded Spill
	addu	$16, $21, $20
	jal	strlen
	move	$4, $18
	addu	$5, $16, $2
	lw	$1, 24($17)
	srl	$7, $1, 31
	sw	$17, 24($sp)                    # 4-byte Folded Spill
	move	$4, $17
	sw	$5, 20($sp)                     # 4-byte Folded Spill
	jal	begin_field
	move	$6, $18
	beqz	$21, $BB4_53
	nop
# %bb.45:
	lui	$18, %hi(out_len)
	lw	$2, %lo(out_len)($18)
	lui	$17, %hi(out_buf)
	addiu	$22, $17, %lo(out_buf)
	addiu	$23, $zero, 48
	addiu	$fp, $zero, 1024
	j	$BB4_48
	lui	$16, %hi(written)
$BB4_46:                                #   in Loop: Header=BB4_48 Depth=1
	sw	$zero, %lo(out_len)($18)
	addiu	$3, $zero, 0
$BB4_47:                                #   in Loop: Header=BB4_48 Depth=1
	addiu	$1, $21, -1
	lw	$2, %lo(written)($16)
	addiu	$2, $2, 1
	sw	$2, %lo(written)($16)
	slti	$4, $21, 2
	move	$2, $3
	bnez	$4, $BB4_53
	move	$21, $1
$BB4_48:                                # =>This Loop Header: Depth=1
                                        #     Child Loop BB4_50 Depth 2
	addiu	$3, $2, 1
	sw	$3, %lo(out_len)($18)
	addu	$1, $22, $2
	bne	$3, $fp, $BB4_47
	sb	$23, 0($1)
# %bb.49:                               #   in Loop: Header=BB4_48 Depth=1
	addiu	$2, $zero, 1024
	addiu	$19, $zero, 0
$BB4_50:                                #   Parent Loop BB4_48 Depth=1
                                        # =>  This Inner Loop Header: Depth=2
	subu	$7, $2, $19
	addiu	$1, $17, %lo(out_buf)
	addu	$6, $1, $19
	addiu	$4, $zero, 4004
	jal	__rt_syscall
	addiu	$5, $zero, 1
	blez	$2, $BB4_46
	nop
# %bb.51:                               #   in Loop: Header=BB4_50 Depth=2
	addu	$19, $2, $19
	lw	$2, %lo(out_len)($18)
	slt	$1, $19, $2
	bnez	$1, $BB4_50
	nop
# %bb.52:                               #   in Loop: Header=BB4_48 Depth=1
	j	$BB4_46
	nop
$BB4_53:
	lw	$5, 28($sp)                     # 4-byte Folded Reload
	blez	$20, $BB4_65
	nop
# %bb.54:
	lui	$18, %hi(out_len)
	lw	$2, %lo(out_len)($18)
	lui	$21, %hi(out_buf)
	addiu	$22, $21, %lo(out_buf)
	addiu	$23, $zero, 10
	lui	$fp, %hi(written)
	j	$BB4_57
	addiu	$17, $zero, 1024
$BB4_55:                                #   in Loop: Header=BB4_57 Depth=1
	sw	$zero, %lo(out_len)($18)
	addiu	$2, $zero, 0
	lw	$5, 28($sp)                     # 4-byte Folded Reload
$BB4_56:                                #   in Loop: Header=BB4_57 Depth=1
	lw	$1, %lo(written)($fp)
	addiu	$1, $1, 1
	sw	$1, %lo(written)($fp)
	slti	$1, $20, 2
	bnez	$1, $BB4_65
	move	$20, $16
$BB4_57:                                # =>This Loop Header: Depth=1
                                        #     Child Loop BB4_62 Depth 2
	addiu	$3, $2, 1
	sw	$3, %lo(out_len)($18)
	addu	$1, $22, $2
	addiu	$16, $20, -1
	addu	$4, $5, $16
	lbu	$4, 0($4)
	beq	$4, $23, $BB4_60
	sb	$4, 0($1)
# %bb.58:                               #   in Loop: Header=BB4_57 Depth=1
	beq	$3, $17, $BB4_60
	nop
# %bb.59:                               #   in Loop: Header=BB4_57 Depth=1
	j	$BB4_56
	move	$2, $3
$BB4_60:                                #   in Loop: Header=BB4_57 Depth=1
	bltz	$2, $BB4_55
	nop
# %bb.61:                               #   in Loop: Header=BB4_57 Depth=1
	addiu	$19, $zero, 0
$BB4_62:                                #   Parent Loop BB4_57 Depth=1
                                        # =>  This Inner Loop Header: Depth=2
	subu	$7, $3, $19
	addiu	$1, $21, %lo(out_buf)
	addu	$6, $1, $19
	addiu	$4, $zero, 4004
	jal	__rt_syscall
	addiu	$5, $zero, 1
	blez	$2, $BB4_55
	nop
# %bb.63:                               #   in Loop: Header=BB4_62 Depth=2
	addu	$19, $2, $19
	lw	$3, %lo(out_len)($18)
	slt	$1, $19, $3
	bnez	$1, $BB4_62
	nop
# %bb.64:                               #   in Loop: Header=BB4_57 Depth=1
	j	$BB4_55
	nop
$BB4_65:
	lw	$2, 24($sp)                     # 4-byte Folded Reload
	lw	$1, 0($2)
	beqz	$1, $BB4_75
	nop
# %bb.66:
	lw	$1, 20($2)
	lw	$2, 20($sp)                     # 4-byte Folded Reload
	subu	$16, $1, $2
	blez	$16, $BB4_75
	nop
# %bb.67:
	lui	$17, %hi(out_len)
	lw	$2, %lo(out_len)($17)
	lui	$18, %hi(out_buf)
	addiu	$19, $18, %lo(out_buf)
	addiu	$20, $zero, 32
	addiu	$21, $zero, 1024
	j	$BB4_70
	lui	$22, %hi(written)
$BB4_68:                                #   in Loop: Header=BB4_70 Depth=1
	sw	$zero, %lo(out_len)($17)
	addiu	$3, $zero, 0
$BB4_69:                                #   in Loop: Header=BB4_70 Depth=1
	addiu	$1, $16, -1
	lw	$2, %lo(written)($22)
	addiu	$2, $2, 1
	sw	$2, %lo(written)($22)
	slti	$4, $16, 2
	move	$2, $3
	bnez	$4, $BB4_75
	move	$16, $1
$BB4_70:                                # =>This Loop Header: Depth=1
                                        #     Child Loop BB4_72 Depth 2
	addiu	$3, $2, 1
	sw	$3, %lo(out_len)($17)
	addu	$1, $19, $2
	bne	$3, $21, $BB4_69
	sb	$20, 0($1)
# %bb.71:                               #   in Loop: Header=BB4_70 Depth=1
	addiu	$2, $zero, 1024
	addiu	$23, $zero, 0
$BB4_72:                                #   Parent Loop BB4_70 Depth=1
                                        # =>  This Inner Loop Header: Depth=2
	subu	$7, $2, $23
	addiu	$1, $18, %lo(out_buf)
	addu	$6, $1, $23
	addiu	$4, $zero, 4004
	jal	__rt_syscall
	addiu	$5, $zero, 1
	blez	$2, $BB4_68
	nop
# %bb.73:                               #   in Loop: Header=BB4_72 Depth=2
	addu	$23, $2, $23
	lw	$2, %lo(out_len)($17)
	slt	$1, $23, $2
	bnez	$1, $BB4_72
	nop
# %bb.74:                               #   in Loop: Header=BB4_70 Depth=1
	j	$BB4_68
	nop
$BB4_75:
	lw	$16, 56($sp)                    # 4-byte Folded Reload
	lw	$17, 60($sp)                    # 4-byte Folded Reload
	lw	$18, 64($sp)                    # 4-byte Folded Reload
	lw	$19, 68($sp)                    # 4-byte Folded Reload
	lw	$20, 72($sp)                    # 4-byte Folded Reload
	lw	$21, 76($sp)                    # 4-byte Folded Reload
	lw	$22, 80($sp)                    # 4-byte Folded Reload
	lw	$23, 84($sp)                    # 4-byte Folded Reload
	lw	$fp, 88($sp)                    # 4-byte Folded Reload
	lw	$ra, 92($sp)                    # 4-byte Folded Reload
	jr	$ra
	addiu	$sp, $sp, 96
	.set	at
	.set	macro
	.set	reorder
	.end	format_integer
$func_end4:
	.size	format_integer, ($func_end4)-format_integer
	.section	.rodata,"a",@progbits
	.p2align	2
$JTI4_0:
	.4byte	($BB4_5)
	.4byte	($BB4_11)
	.4byte	($BB4_11)
	.4byte	($BB4_11)
	.4byte	($BB4_11)
	.4byte	($BB4_11)
	.4byte	($BB4_11)
	.4byte	($BB4_11)
	.4byte	($BB4_11)
	.4byte	($BB4_11)
	.4byte	($BB4_11)
	.4byte	($BB4_11)
	.4byte	($BB4_11)
	.4byte	($BB4_11)
	.4byte	($BB4_11)
	.4byte	($BB4_11)
	.4byte	($BB4_11)
	.4byte	($BB4_11)
	.4byte	($BB4_11)
	.4byte	($BB4_11)
	.4byte	($BB4_11)
	.4byte	($BB4_11)
	.4byte	($BB4_11)
	.4byte	($BB4_6)
	.4byte	($BB4_5)
	.4byte	($BB4_11)
	.4byte	($BB4_11)
	.4byte	($BB4_11)
	.4byte	($BB4_11)
	.4byte	($BB4_11)
	.4byte	($BB4_11)
	.4byte	($BB4_11)
	.4byte	($BB4_5)
$JTI4_1:
	.4byte	($BB4_19)
	.4byte	($BB4_21)
	.4byte	($BB4_21)
	.4byte	($BB4_21)
	.4byte	($BB4_21)
	.4byte	($BB4_19)
	.4byte	($BB4_21)
	.4byte	($BB4_21)
	.4byte	($BB4_21)
	.4byte	($BB4_21)
	.4byte	($BB4_21)
	.4byte	($BB4_26)
	.4byte	($BB4_44)
                                        # -- End function
	.text
	.p2align	2                               # -- Begin function format_text
	.type	format_text,@function
	.set	nomicromips
	.set	nomips16
	.ent	format_text
format_text:                            # @format_text
	.frame	$sp,64,$ra
	.mask 	0xc0ff0000,-4
	.fmask	0x00000000,0
	.set	noreorder
	.set	nomacro
	.set	noat
# %bb.0:
	addiu	$sp, $sp, -64
	sw	$ra, 60($sp)                    # 4-byte Folded Spill
	sw	$fp, 56($sp)                    # 4-byte Folded Spill
	sw	$23, 52($sp)                    # 4-byte Folded Spill
	sw	$22, 48($sp)                    # 4-byte Folded Spill
	sw	$21, 44($sp)                    # 4-byte Folded Spill
	sw	$20, 40($sp)                    # 4-byte Folded Spill
	sw	$19, 36($sp)                    # 4-byte Folded Spill
	sw	$18, 32($sp)                    # 4-byte Folded Spill
	sw	$17, 28($sp)                    # 4-byte Folded Spill
	sw	$16, 24($sp)                    # 4-byte Folded Spill
	move	$16, $6
	move	$18, $5
	lui	$1, %hi($.str.4)
	addiu	$6, $1, %lo($.str.4)
	sw	$4, 16($sp)                     # 4-byte Folded Spill
	move	$5, $16
	jal	begin_field
	addiu	$7, $zero, 0
	blez	$16, $BB5_12
	sw	$16, 20($sp)
# %bb.1:
	lui	$19, %hi(out_len)
	lw	$2, %lo(out_len)($19)
	lui	$20, %hi(out_buf)
	addiu	$21, $20, %lo(out_buf)
	addiu	$22, $zero, 1024
	lui	$23, %hi(written)
	lw	$16, 20($sp)                    # 4-byte Folded Reload
	j	$BB5_4
	addiu	$fp, $zero, 10
$BB5_2:                                 #   in Loop: Header=BB5_4 Depth=1
	sw	$zero, %lo(out_len)($19)
	addiu	$2, $zero, 0
$BB5_3:                                 #   in Loop: Header=BB5_4 Depth=1
	addiu	$18, $18, 1
	addiu	$1, $16, -1
	lw	$3, %lo(written)($23)
	addiu	$3, $3, 1
	sw	$3, %lo(written)($23)
	slti	$3, $16, 2
	bnez	$3, $BB5_12
	move	$16, $1
$BB5_4:                                 # =>This Loop Header: Depth=1
                                        #     Child Loop BB5_9 Depth 2
	addu	$1, $21, $2
	lbu	$4, 0($18)
	addiu	$3, $2, 1
	sw	$3, %lo(out_len)($19)
	beq	$3, $22, $BB5_7
	sb	$4, 0($1)
# %bb.5:                                #   in Loop: Header=BB5_4 Depth=1
	andi	$1, $4, 255
	beq	$1, $fp, $BB5_7
	nop
# %bb.6:                                #   in Loop: Header=BB5_4 Depth=1
	j	$BB5_3
	move	$2, $3
$BB5_7:                                 #   in Loop: Header=BB5_4 Depth=1
	bltz	$2, $BB5_2
	nop
# %bb.8:                                #   in Loop: Header=BB5_4 Depth=1
	addiu	$17, $zero, 0
$BB5_9:                                 #   Parent Loop BB5_4 Depth=1
                                        # =>  This Inner Loop Header: Depth=2
	subu	$7, $3, $17
	addiu	$1, $20, %lo(out_buf)
	addu	$6, $1, $17
	addiu	$4, $zero, 4004
	jal	__rt_syscall
	addiu	$5, $zero, 1
	blez	$2, $BB5_2
	nop
# %bb.10:                               #   in Loop: Header=BB5_9 Depth=2
	addu	$17, $2, $17
	lw	$3, %lo(out_len)($19)
	slt	$1, $17, $3
	bnez	$1, $BB5_9
	nop
# %bb.11:                               #   in Loop: Header=BB5_4 Depth=1
	j	$BB5_2
	nop
$BB5_12:
	lw	$2, 16($sp)                     # 4-byte Folded Reload
	lw	$1, 0($2)
	beqz	$1, $BB5_22
	nop
# %bb.13:
	lw	$1, 20($2)
	lw	$2, 20($sp)                     # 4-byte Folded Reload
	subu	$16, $1, $2
	blez	$16, $BB5_22
	nop
# %bb.14:
	lui	$17, %hi(out_len)
	lw	$2, %lo(out_len)($17)
	lui	$18, %hi(out_buf)
	addiu	$19, $18, %lo(out_buf)
	addiu	$20, $zero, 32
	addiu	$21, $zero, 1024
	j	$BB5_17
	lui	$22, %hi(written)
$BB5_15:                                #   in Loop: Header=BB5_17 Depth=1
	sw	$zero, %lo(out_len)($17)
	addiu	$3, $zero, 0
$BB5_16:                                #   in Loop: Header=BB5_17 Depth=1
	addiu	$1, $16, -1
	lw	$2, %lo(written)($22)
	addiu	$2, $2, 1
	sw	$2, %lo(written)($22)
	slti	$4, $16, 2
	move	$2, $3
	bnez	$4, $BB5_22
	move	$16, $1
$BB5_17:                                # =>This Loop Header: Depth=1
                                        #     Child Loop BB5_19 Depth 2
	addiu	$3, $2, 1
	sw	$3, %lo(out_len)($17)
	addu	$1, $19, $2
	bne	$3, $21, $BB5_16
	sb	$20, 0($1)
# %bb.18:                               #   in Loop: Header=BB5_17 Depth=1
	addiu	$2, $zero, 1024
	addiu	$23, $zero, 0
$BB5_19:                                #   Parent Loop BB5_17 Depth=1
                                        # =>  This Inner Loop Header: Depth=2
	subu	$7, $2, $23
	addiu	$1, $18, %lo(out_buf)
	addu	$6, $1, $23
	addiu	$4, $zero, 4004
	jal	__rt_syscall
	addiu	$5, $zero, 1
	blez	$2, $BB5_15
	nop
# %bb.20:                               #   in Loop: Header=BB5_19 Depth=2
	addu	$23, $2, $23
	lw	$2, %lo(out_len)($17)
	slt	$1, $23, $2
	bnez	$1, $BB5_19
	nop
# %bb.21:                               #   in Loop: Header=BB5_17 Depth=1
	j	$BB5_15
	nop
$BB5_22:
	lw	$16, 24($sp)                    # 4-byte Folded Reload
	lw	$17, 28($sp)                    # 4-byte Folded Reload
	lw	$18, 32($sp)                    # 4-byte Folded Reload
	lw	$19, 36($sp)                    # 4-byte Folded Reload
	lw	$20, 40($sp)                    # 4-byte Folded Reload
	lw	$21, 44($sp)                    # 4-byte Folded Reload
	lw	$22, 48($sp)                    # 4-byte Folded Reload
	lw	$23, 52($sp)                    # 4-byte Folded Reload
	lw	$fp, 56($sp)                    # 4-byte Folded Reload
	lw	$ra, 60($sp)                    # 4-byte Folded Reload
	jr	$ra
	addiu	$sp, $sp, 64
	.set	at
	.set	macro
	.set	reorder
	.end	format_text
$func_end5:
	.size	format_text, ($func_end5)-format_text
                                        # -- End function
	.p2align	2                               # -- Begin function begin_field
	.type	begin_field,@function
	.set	nomicromips
	.set	nomips16
	.ent	begin_field
begin_field:                            # @begin_field
	.frame	$sp,64,$ra
	.mask 	0xc0ff0000,-4
	.fmask	0x00000000,0
	.set	noreorder
	.set	nomacro
	.set	noat
# %bb.0:
	addiu	$sp, $sp, -64
	sw	$ra, 60($sp)                    # 4-byte Folded Spill
	sw	$fp, 56($sp)                    # 4-byte Folded Spill
	sw	$23, 52($sp)                    # 4-byte Folded Spill
	sw	$22, 48($sp)                    # 4-byte Folded Spill
	sw	$21, 44($sp)                    # 4-byte Folded Spill
	sw	$20, 40($sp)                    # 4-byte Folded Spill
	sw	$19, 36($sp)                    # 4-byte Folded Spill
	sw	$18, 32($sp)                    # 4-byte Folded Spill
	sw	$17, 28($sp)                    # 4-byte Folded Spill
	sw	$16, 24($sp)                    # 4-byte Folded Spill
	move	$16, $6
	lw	$1, 20($4)
	subu	$18, $1, $5
	lw	$1, 0($4)
	bnez	$1, $BB6_12
	addiu	$2, $zero, 0
# %bb.1:
	sltu	$1, $zero, $7
	lw	$2, 16($4)
	sltu	$2, $zero, $2
	and	$2, $1, $2
	addiu	$1, $zero, 1
	beq	$2, $1, $BB6_12
	nop
# %bb.2:
	blez	$18, $BB6_12
	nop
# %bb.3:
	sw	$2, 20($sp)                     # 4-byte Folded Spill
	lui	$17, %hi(out_len)
	lw	$2, %lo(out_len)($17)
	lui	$19, %hi(out_buf)
	addiu	$20, $19, %lo(out_buf)
	addiu	$5, $zero, 32
	addiu	$22, $zero, 1024
	lui	$23, %hi(written)
	j	$BB6_6
	move	$fp, $18
$BB6_4:                                 #   in Loop: Header=BB6_6 Depth=1
	sw	$zero, %lo(out_len)($17)
	addiu	$3, $zero, 0
	addiu	$5, $zero, 32
$BB6_5:                                 #   in Loop: Header=BB6_6 Depth=1
	addiu	$1, $fp, -1
	lw	$2, %lo(written)($23)
	addiu	$2, $2, 1
	sw	$2, %lo(written)($23)
	slti	$4, $fp, 2
	move	$2, $3
	bnez	$4, $BB6_11
	move	$fp, $1
$BB6_6:                                 # =>This Loop Header: Depth=1
                                        #     Child Loop BB6_8 Depth 2
	addiu	$3, $2, 1
	sw	$3, %lo(out_len)($17)
	addu	$1, $20, $2
	bne	$3, $22, $BB6_5
	sb	$5, 0($1)
# %bb.7:                                #   in Loop: Header=BB6_6 Depth=1
	addiu	$2, $zero, 1024
	addiu	$21, $zero, 0
$BB6_8:                                 #   Parent Loop BB6_6 Depth=1
                                        # =>  This Inner Loop Header: Depth=2
	subu	$7, $2, $21
	addiu	$1, $19, %lo(out_buf)
	addu	$6, $1, $21
	addiu	$4, $zero, 4004
	jal	__rt_syscall
	addiu	$5, $zero, 1
	blez	$2, $BB6_4
	nop
# %bb.9:                                #   in Loop: Header=BB6_8 Depth=2
	addu	$21, $2, $21
	lw	$2, %lo(out_len)($17)
	slt	$1, $21, $2
	bnez	$1, $BB6_8
	nop
# %bb.10:                               #   in Loop: Header=BB6_6 Depth=1
	j	$BB6_4
	nop
$BB6_11:
	lw	$2, 20($sp)                     # 4-byte Folded Reload
$BB6_12:
	sw	$2, 20($sp)                     # 4-byte Folded Spill
	jal	strlen
	move	$4, $16
	blez	$2, $BB6_24
	nop
# %bb.13:
	move	$17, $2
	lui	$20, %hi(out_len)
	lw	$2, %lo(out_len)($20)
	lui	$21, %hi(out_buf)
	addiu	$22, $21, %lo(out_buf)
	addiu	$23, $zero, 1024
	j	$BB6_16
	lui	$fp, %hi(written)
$BB6_14:                                #   in Loop: Header=BB6_16 Depth=1
	sw	$zero, %lo(out_len)($20)
	addiu	$2, $zero, 0
$BB6_15:                                #   in Loop: Header=BB6_16 Depth=1
	addiu	$16, $16, 1
	addiu	$1, $17, -1
	lw	$3, %lo(written)($fp)
	addiu	$3, $3, 1
	sw	$3, %lo(written)($fp)
	slti	$3, $17, 2
	bnez	$3, $BB6_24
	move	$17, $1
$BB6_16:                                # =>This Loop Header: Depth=1
                                        #     Child Loop BB6_21 Depth 2
	addu	$1, $22, $2
	lbu	$4, 0($16)
	addiu	$3, $2, 1
	sw	$3, %lo(out_len)($20)
	beq	$3, $23, $BB6_19
	sb	$4, 0($1)
# %bb.17:                               #   in Loop: Header=BB6_16 Depth=1
	andi	$1, $4, 255
	addiu	$4, $zero, 10
	beq	$1, $4, $BB6_19
	nop
# %bb.18:                               #   in Loop: Header=BB6_16 Depth=1
	j	$BB6_15
	move	$2, $3
$BB6_19:                                #   in Loop: Header=BB6_16 Depth=1
	bltz	$2, $BB6_14
	nop
# %bb.20:                               #   in Loop: Header=BB6_16 Depth=1
	addiu	$19, $zero, 0
$BB6_21:                                #   Parent Loop BB6_16 Depth=1
                                        # =>  This Inner Loop Header: Depth=2
	subu	$7, $3, $19
	addiu	$1, $21, %lo(out_buf)
	addu	$6, $1, $19
	addiu	$4, $zero, 4004
	jal	__rt_syscall
	addiu	$5, $zero, 1
	blez	$2, $BB6_14
	nop
# %bb.22:                               #   in Loop: Header=BB6_21 Depth=2
	addu	$19, $2, $19
	lw	$3, %lo(out_len)($20)
	slt	$1, $19, $3
	bnez	$1, $BB6_21
	nop
# %bb.23:                               #   in Loop: Header=BB6_16 Depth=1
	j	$BB6_14
	nop
$BB6_24:
	slt	$1, $zero, $18
	lw	$2, 20($sp)                     # 4-byte Folded Reload
	and	$1, $2, $1
	addiu	$2, $zero, 1
	bne	$1, $2, $BB6_33
	nop
# %bb.25:
	lui	$16, %hi(out_len)
	lw	$2, %lo(out_len)($16)
	lui	$17, %hi(out_buf)
	addiu	$19, $17, %lo(out_buf)
	addiu	$20, $zero, 48
	addiu	$21, $zero, 1024
	j	$BB6_28
	lui	$22, %hi(written)
$BB6_26:                                #   in Loop: Header=BB6_28 Depth=1
	sw	$zero, %lo(out_len)($16)
	addiu	$3, $zero, 0
$BB6_27:                                #   in Loop: Header=BB6_28 Depth=1
	addiu	$1, $18, -1
	lw	$2, %lo(written)($22)
	addiu	$2, $2, 1
	sw	$2, %lo(written)($22)
	slti	$4, $18, 2
	move	$2, $3
	bnez	$4, $BB6_33
	move	$18, $1
$BB6_28:                                # =>This Loop Header: Depth=1
                                        #     Child Loop BB6_30 Depth 2
	addiu	$3, $2, 1
	sw	$3, %lo(out_len)($16)
	addu	$1, $19, $2
	bne	$3, $21, $BB6_27
	sb	$20, 0($1)
# %bb.29:                               #   in Loop: Header=BB6_28 Depth=1
	addiu	$2, $zero, 1024
	addiu	$23, $zero, 0
$BB6_30:                                #   Parent Loop BB6_28 Depth=1
                                        # =>  This Inner Loop Header: Depth=2
	subu	$7, $2, $23
	addiu	$1, $17, %lo(out_buf)
	addu	$6, $1, $23
	addiu	$4, $zero, 4004
	jal	__rt_syscall
	addiu	$5, $zero, 1
	blez	$2, $BB6_26
	nop
# %bb.31:                               #   in Loop: Header=BB6_30 Depth=2
	addu	$23, $2, $23
	lw	$2, %lo(out_len)($16)
	slt	$1, $23, $2
	bnez	$1, $BB6_30
	nop
# %bb.32:                               #   in Loop: Header=BB6_28 Depth=1
	j	$BB6_26
	nop
$BB6_33:
	lw	$16, 24($sp)                    # 4-byte Folded Reload
	lw	$17, 28($sp)                    # 4-byte Folded Reload
	lw	$18, 32($sp)                    # 4-byte Folded Reload
	lw	$19, 36($sp)                    # 4-byte Folded Reload
	lw	$20, 40($sp)                    # 4-byte Folded Reload
	lw	$21, 44($sp)                    # 4-byte Folded Reload
	lw	$22, 48($sp)                    # 4-byte Folded Reload
	lw	$23, 52($sp)                    # 4-byte Folded Reload
	lw	$fp, 56($sp)                    # 4-byte Folded Reload
	lw	$ra, 60($sp)                    # 4-byte Folded Reload
	jr	$ra
	addiu	$sp, $sp, 64
	.set	at
	.set	macro
	.set	reorder
	.end	begin_field
$func_end6:
	.size	begin_field, ($func_end6)-begin_field
                                        # -- End function
	.p2align	2                               # -- Begin function format_fixed
	.type	format_fixed,@function
	.set	nomicromips
	.set	nomips16
	.ent	format_fixed
format_fixed:                           # @format_fixed
	.frame	$sp,72,$ra
	.mask 	0xc0ff0000,-4
	.fmask	0x00000000,0
	.set	noreorder
	.set	nomacro
	.set	noat
# %bb.0:
	addiu	$sp, $sp, -72
	sw	$ra, 68($sp)                    # 4-byte Folded Spill
	sw	$fp, 64($sp)                    # 4-byte Folded Spill
	sw	$23, 60($sp)                    # 4-byte Folded Spill
	sw	$22, 56($sp)                    # 4-byte Folded Spill
	sw	$21, 52($sp)                    # 4-byte Folded Spill
	sw	$20, 48($sp)                    # 4-byte Folded Spill
	sw	$19, 44($sp)                    # 4-byte Folded Spill
	sw	$18, 40($sp)                    # 4-byte Folded Spill
	sw	$17, 36($sp)                    # 4-byte Folded Spill
	sw	$16, 32($sp)                    # 4-byte Folded Spill
	move	$19, $6
	move	$18, $5
	move	$20, $4
	bgtz	$5, $BB7_2
	addiu	$21, $zero, 1
# %bb.1:
	lw	$1, 12($20)
	sltu	$21, $zero, $1
$BB7_2:
	addiu	$1, $zero, 2000
	slt	$1, $1, $18
	lui	$2, %hi(format_double.x)
	addiu	$3, $2, %lo(format_double.x)
	lw	$3, 4($3)
	lw	$4, %lo(format_double.x)($2)
	bnez	$1, $BB7_4
	move	$2, $4
# %bb.3:
	addu	$2, $3, $18
$BB7_4:
	slt	$1, $2, $4
	beqz	$1, $BB7_24
	nop
# %bb.5:
	bltz	$2, $BB7_19
	nop
# %bb.6:
	lui	$1, %hi(format_double.x)
	addiu	$1, $1, %lo(format_double.x)
	addu	$1, $1, $2
	lb	$5, 8($1)
	addiu	$6, $zero, 5
	bne	$5, $6, $BB7_9
	nop
# %bb.7:
	addiu	$1, $2, 1
	slt	$1, $1, $4
	beqz	$1, $BB7_10
	nop
# %bb.8:
	lui	$1, %hi(format_double.x)
	j	$BB7_13
	sw	$2, %lo(format_double.x)($1)
$BB7_9:
	j	$BB7_12
	slt	$4, $6, $5
$BB7_10:
	beqz	$2, $BB7_19
	nop
# %bb.11:
	lui	$1, %hi(format_double.x)
	addiu	$1, $1, %lo(format_double.x)
	addu	$1, $2, $1
	lbu	$1, 7($1)
	andi	$4, $1, 1
$BB7_12:
	lui	$1, %hi(format_double.x)
	beqz	$4, $BB7_17
	sw	$2, %lo(format_double.x)($1)
$BB7_13:
	lui	$1, %hi(format_double.x)
	addiu	$4, $1, %lo(format_double.x)
	addiu	$5, $zero, 9
$BB7_14:                                # =>This Inner Loop Header: Depth=1
	beqz	$2, $BB7_20
	nop
# %bb.15:                               #   in Loop: Header=BB7_14 Depth=1
	addu	$1, $4, $2
	lbu	$6, 7($1)
	beq	$6, $5, $BB7_14
	addiu	$2, $2, -1
# %bb.16:
	lui	$1, %hi(format_double.x)
	addiu	$3, $1, %lo(format_double.x)
	addu	$3, $3, $2
	addiu	$4, $6, 1
	sb	$4, 8($3)
	addiu	$2, $2, 1
	sw	$2, %lo(format_double.x)($1)
$BB7_17:
	bgtz	$2, $BB7_21
	nop
# %bb.18:
	j	$BB7_24
	nop
$BB7_19:
	lui	$1, %hi(format_double.x)
	j	$BB7_24
	sw	$zero, %lo(format_double.x)($1)
$BB7_20:
	lui	$1, %hi(format_double.x)
	addiu	$2, $zero, 1
	sw	$2, %lo(format_double.x)($1)
	addiu	$1, $1, %lo(format_double.x)
	addiu	$3, $3, 1
	sw	$3, 4($1)
	sb	$2, 8($1)
$BB7_21:
	lui	$3, %hi(format_double.x)
	addiu	$4, $3, %lo(format_double.x)
$BB7_22:                                # =>This Inner Loop Header: Depth=1
	addu	$1, $4, $2
	lbu	$1, 7($1)
	bnez	$1, $BB7_24
	nop
# %bb.23:                               #   in Loop: Header=BB7_22 Depth=1
	addiu	$2, $2, -1
	addiu	$1, $2, 1
	sltiu	$1, $1, 2
	beqz	$1, $BB7_22
	sw	$2, %lo(format_double.x)($3)
$BB7_24:
	jal	strlen
	move	$4, $19
	lui	$17, %hi(format_double.x)
	addiu	$16, $17, %lo(format_double.x)
	lw	$3, 4($16)
	addiu	$1, $zero, 1
	slt	$1, $1, $3
	bnez	$1, $BB7_26
	nop
# %bb.25:
	addiu	$3, $zero, 1
$BB7_26:
	lw	$1, %lo(format_double.x)($17)
	slti	$1, $1, 1
	bnez	$1, $BB7_28
	addiu	$4, $zero, 1
# %bb.27:
	move	$4, $3
$BB7_28:
	addu	$1, $21, $18
	addu	$1, $1, $2
	addu	$22, $1, $4
	move	$4, $20
	move	$5, $22
	move	$6, $19
	jal	begin_field
	addiu	$7, $zero, 1
	lw	$3, %lo(format_double.x)($17)
	sw	$18, 28($sp)                    # 4-byte Folded Spill
	sw	$20, 24($sp)                    # 4-byte Folded Spill
	sw	$21, 20($sp)                    # 4-byte Folded Spill
	blez	$3, $BB7_43
	sw	$22, 16($sp)
# %bb.29:
	lw	$2, 4($16)
	blez	$2, $BB7_43
	nop
# %bb.30:
	addiu	$19, $zero, 0
	lui	$21, %hi(format_double.x)
	addiu	$22, $21, %lo(format_double.x)
	lui	$23, %hi(out_len)
	lui	$fp, %hi(out_buf)
	addiu	$18, $fp, %lo(out_buf)
	addiu	$16, $zero, 10
	lui	$20, %hi(written)
	addiu	$6, $zero, 1024
$BB7_31:                                # =>This Loop Header: Depth=1
                                        #     Child Loop BB7_37 Depth 2
	slt	$1, $19, $3
	beqz	$1, $BB7_33
	addiu	$3, $zero, 0
# %bb.32:                               #   in Loop: Header=BB7_31 Depth=1
	addu	$1, $22, $19
	lbu	$3, 8($1)
$BB7_33:                                #   in Loop: Header=BB7_31 Depth=1
	lw	$4, %lo(out_len)($23)
	addu	$1, $18, $4
	addiu	$5, $3, 48
	sb	$5, 0($1)
	addiu	$3, $4, 1
	andi	$1, $5, 255
	beq	$1, $16, $BB7_35
	sw	$3, %lo(out_len)($23)
# %bb.34:                               #   in Loop: Header=BB7_31 Depth=1
	bne	$3, $6, $BB7_41
	nop
$BB7_35:                                #   in Loop: Header=BB7_31 Depth=1
	bltz	$4, $BB7_40
	nop
# %bb.36:                               #   in Loop: Header=BB7_31 Depth=1
	addiu	$17, $zero, 0
$BB7_37:                                #   Parent Loop BB7_31 Depth=1
                                        # =>  This Inner Loop Header: Depth=2
	subu	$7, $3, $17
	addiu	$1, $fp, %lo(out_buf)
	addu	$6, $1, $17
	addiu	$4, $zero, 4004
	jal	__rt_syscall
	addiu	$5, $zero, 1
	blez	$2, $BB7_39
	nop
# %bb.38:                               #   in Loop: Header=BB7_37 Depth=2
	addu	$17, $2, $17
	lw	$3, %lo(out_len)($23)
	slt	$1, $17, $3
	bnez	$1, $BB7_37
	nop
$BB7_39:                                #   in Loop: Header=BB7_31 Depth=1
	addiu	$1, $21, %lo(format_double.x)
	lw	$2, 4($1)
	addiu	$6, $zero, 1024
$BB7_40:                                #   in Loop: Header=BB7_31 Depth=1
	sw	$zero, %lo(out_len)($23)
$BB7_41:                                #   in Loop: Header=BB7_31 Depth=1
	lw	$1, %lo(written)($20)
	addiu	$1, $1, 1
	sw	$1, %lo(written)($20)
	addiu	$19, $19, 1
	slt	$1, $19, $2
	beqz	$1, $BB7_49
	nop
# %bb.42:                               #   in Loop: Header=BB7_31 Depth=1
	lw	$3, %lo(format_double.x)($21)
	j	$BB7_31
	nop
$BB7_43:
	lui	$16, %hi(out_len)
	lw	$1, %lo(out_len)($16)
	lui	$2, %hi(out_buf)
	addiu	$17, $2, %lo(out_buf)
	addu	$2, $17, $1
	addiu	$3, $zero, 48
	sb	$3, 0($2)
	addiu	$1, $1, 1
	addiu	$2, $zero, 1024
	bne	$1, $2, $BB7_48
	sw	$1, %lo(out_len)($16)
# %bb.44:
	addiu	$18, $zero, 0
$BB7_45:                                # =>This Inner Loop Header: Depth=1
	subu	$7, $2, $18
	addu	$6, $17, $18
	addiu	$4, $zero, 4004
	jal	__rt_syscall
	addiu	$5, $zero, 1
	blez	$2, $BB7_47
	nop
# %bb.46:                               #   in Loop: Header=BB7_45 Depth=1
	addu	$18, $2, $18
	lw	$2, %lo(out_len)($16)
	slt	$1, $18, $2
	bnez	$1, $BB7_45
	nop
$BB7_47:
	lui	$1, %hi(out_len)
	sw	$zero, %lo(out_len)($1)
$BB7_48:
	lui	$1, %hi(written)
	lw	$2, %lo(written)($1)
	addiu	$2, $2, 1
	sw	$2, %lo(written)($1)
$BB7_49:
	lw	$fp, 28($sp)                    # 4-byte Folded Reload
	lw	$1, 20($sp)                     # 4-byte Folded Reload
	beqz	$1, $BB7_56
	nop
# %bb.50:
	lui	$16, %hi(out_len)
	lw	$1, %lo(out_len)($16)
	lui	$2, %hi(out_buf)
	addiu	$17, $2, %lo(out_buf)
	addu	$2, $17, $1
	addiu	$3, $zero, 46
	sb	$3, 0($2)
	addiu	$1, $1, 1
	addiu	$2, $zero, 1024
	bne	$1, $2, $BB7_55
	sw	$1, %lo(out_len)($16)
# %bb.51:
	addiu	$18, $zero, 0
$BB7_52:                                # =>This Inner Loop Header: Depth=1
	subu	$7, $2, $18
	addu	$6, $17, $18
	addiu	$4, $zero, 4004
	jal	__rt_syscall
	addiu	$5, $zero, 1
	blez	$2, $BB7_54
	nop
# %bb.53:                               #   in Loop: Header=BB7_52 Depth=1
	addu	$18, $2, $18
	lw	$2, %lo(out_len)($16)
	slt	$1, $18, $2
	bnez	$1, $BB7_52
	nop
$BB7_54:
	lui	$1, %hi(out_len)
	sw	$zero, %lo(out_len)($1)
$BB7_55:
	lui	$1, %hi(written)
	lw	$2, %lo(written)($1)
	addiu	$2, $2, 1
	sw	$2, %lo(written)($1)
$BB7_56:
	blez	$fp, $BB7_71
	nop
# %bb.57:
	addiu	$16, $zero, 0
	lui	$17, %hi(format_double.x)
	lui	$18, %hi(out_len)
	lui	$19, %hi(out_buf)
	addiu	$20, $19, %lo(out_buf)
	addiu	$21, $zero, 10
	lui	$22, %hi(written)
	j	$BB7_60
	addiu	$23, $zero, 1024
$BB7_58:                                #   in Loop: Header=BB7_60 Depth=1
	sw	$zero, %lo(out_len)($18)
	lw	$fp, 28($sp)                    # 4-byte Folded Reload
$BB7_59:                                #   in Loop: Header=BB7_60 Depth=1
	lw	$1, %lo(written)($22)
	addiu	$1, $1, 1
	addiu	$16, $16, 1
	beq	$16, $fp, $BB7_71
	sw	$1, %lo(written)($22)
$BB7_60:                                # =>This Loop Header: Depth=1
                                        #     Child Loop BB7_68 Depth 2
	lw	$3, %lo(format_double.x)($17)
	blez	$3, $BB7_64
	addiu	$2, $zero, 0
# %bb.61:                               #   in Loop: Header=BB7_60 Depth=1
	addiu	$1, $17, %lo(format_double.x)
	lw	$1, 4($1)
	addu	$4, $1, $16
	bltz	$4, $BB7_64
	addiu	$2, $zero, 0
# %bb.62:                               #   in Loop: Header=BB7_60 Depth=1
	slt	$1, $4, $3
	beqz	$1, $BB7_64
	addiu	$2, $zero, 0
# %bb.63:                               #   in Loop: Header=BB7_60 Depth=1
	addiu	$1, $17, %lo(format_double.x)
	addu	$1, $1, $4
	lbu	$2, 8($1)
$BB7_64:                                #   in Loop: Header=BB7_60 Depth=1
	lw	$3, %lo(out_len)($18)
	addu	$1, $20, $3
	addiu	$4, $2, 48
	sb	$4, 0($1)
	addiu	$2, $3, 1
	andi	$1, $4, 255
	beq	$1, $21, $BB7_66
	sw	$2, %lo(out_len)($18)
# %bb.65:                               #   in Loop: Header=BB7_60 Depth=1
	bne	$2, $23, $BB7_59
	nop
$BB7_66:                                #   in Loop: Header=BB7_60 Depth=1
	bltz	$3, $BB7_58
	nop
# %bb.67:                               #   in Loop: Header=BB7_60 Depth=1
	addiu	$fp, $zero, 0
$BB7_68:                                #   Parent Loop BB7_60 Depth=1
                                        # =>  This Inner Loop Header: Depth=2
	subu	$7, $2, $fp
	addiu	$1, $19, %lo(out_buf)
	addu	$6, $1, $fp
	addiu	$4, $zero, 4004
	jal	__rt_syscall
	addiu	$5, $zero, 1
	blez	$2, $BB7_58
	nop
# %bb.69:                               #   in Loop: Header=BB7_68 Depth=2
	addu	$fp, $2, $fp
	lw	$2, %lo(out_len)($18)
	slt	$1, $fp, $2
	bnez	$1, $BB7_68
	nop
# %bb.70:                               #   in Loop: Header=BB7_60 Depth=1
	j	$BB7_58
	nop
$BB7_71:
	lw	$2, 24($sp)                     # 4-byte Folded Reload
	lw	$1, 0($2)
	beqz	$1, $BB7_81
	nop
# %bb.72:
	lw	$1, 20($2)
	lw	$2, 16($sp)                     # 4-byte Folded Reload
	subu	$16, $1, $2
	blez	$16, $BB7_81
	nop
# %bb.73:
	lui	$17, %hi(out_len)
	lw	$2, %lo(out_len)($17)
	lui	$18, %hi(out_buf)
	addiu	$19, $18, %lo(out_buf)
	addiu	$20, $zero, 32
	addiu	$21, $zero, 1024
	j	$BB7_76
	lui	$22, %hi(written)
$BB7_74:                                #   in Loop: Header=BB7_76 Depth=1
	sw	$zero, %lo(out_len)($17)
	addiu	$3, $zero, 0
$BB7_75:                                #   in Loop: Header=BB7_76 Depth=1
	addiu	$1, $16, -1
	lw	$2, %lo(written)($22)
	addiu	$2, $2, 1
	sw	$2, %lo(written)($22)
	slti	$4, $16, 2
	move	$2, $3
	bnez	$4, $BB7_81
	move	$16, $1
$BB7_76:                                # =>This Loop Header: Depth=1
                                        #     Child Loop BB7_78 Depth 2
	addiu	$3, $2, 1
	sw	$3, %lo(out_len)($17)
	addu	$1, $19, $2
	bne	$3, $21, $BB7_75
	sb	$20, 0($1)
# %bb.77:                               #   in Loop: Header=BB7_76 Depth=1
	addiu	$2, $zero, 1024
	addiu	$23, $zero, 0
$BB7_78:                                #   Parent Loop BB7_76 Depth=1
                                        # =>  This Inner Loop Header: Depth=2
	subu	$7, $2, $23
	addiu	$1, $18, %lo(out_buf)
	addu	$6, $1, $23
	addiu	$4, $zero, 4004
	jal	__rt_syscall
	addiu	$5, $zero, 1
	blez	$2, $BB7_74
	nop
# %bb.79:                               #   in Loop: Header=BB7_78 Depth=2
	addu	$23, $2, $23
	lw	$2, %lo(out_len)($17)
	slt	$1, $23, $2
	bnez	$1, $BB7_78
	nop
# %bb.80:                               #   in Loop: Header=BB7_76 Depth=1
	j	$BB7_74
	nop
$BB7_81:
	lw	$16, 32($sp)                    # 4-byte Folded Reload
	lw	$17, 36($sp)                    # 4-byte Folded Reload
	lw	$18, 40($sp)                    # 4-byte Folded Reload
	lw	$19, 44($sp)                    # 4-byte Folded Reload
	lw	$20, 48($sp)                    # 4-byte Folded Reload
	lw	$21, 52($sp)                    # 4-byte Folded Reload
	lw	$22, 56($sp)                    # 4-byte Folded Reload
	lw	$23, 60($sp)                    # 4-byte Folded Reload
	lw	$fp, 64($sp)                    # 4-byte Folded Reload
	lw	$ra, 68($sp)                    # 4-byte Folded Reload
	jr	$ra
	addiu	$sp, $sp, 72
	.set	at
	.set	macro
	.set	reorder
	.end	format_fixed
$func_end7:
	.size	format_fixed, ($func_end7)-format_fixed
                                        # -- End function
	.p2align	2                               # -- Begin function format_exponent
	.type	format_exponent,@function
	.set	nomicromips
	.set	nomips16
	.ent	format_exponent
format_exponent:                        # @format_exponent
	.frame	$sp,80,$ra
	.mask 	0xc0ff0000,-4
	.fmask	0x00000000,0
	.set	noreorder
	.set	nomacro
	.set	noat
# %bb.0:
	addiu	$sp, $sp, -80
	sw	$ra, 76($sp)                    # 4-byte Folded Spill
	sw	$fp, 72($sp)                    # 4-byte Folded Spill
	sw	$23, 68($sp)                    # 4-byte Folded Spill
	sw	$22, 64($sp)                    # 4-byte Folded Spill
	sw	$21, 60($sp)                    # 4-byte Folded Spill
	sw	$20, 56($sp)                    # 4-byte Folded Spill
	sw	$19, 52($sp)                    # 4-byte Folded Spill
	sw	$18, 48($sp)                    # 4-byte Folded Spill
	sw	$17, 44($sp)                    # 4-byte Folded Spill
	sw	$16, 40($sp)                    # 4-byte Folded Spill
	move	$19, $6
	move	$22, $4
	bgtz	$5, $BB8_2
	addiu	$23, $zero, 1
# %bb.1:
	lw	$1, 12($22)
	sltu	$23, $zero, $1
$BB8_2:
	addiu	$1, $zero, 2000
	slt	$1, $1, $5
	lui	$2, %hi(format_double.x)
	lw	$3, %lo(format_double.x)($2)
	bnez	$1, $BB8_4
	move	$2, $3
# %bb.3:
	addiu	$2, $5, 1
$BB8_4:
	slt	$1, $2, $3
	beqz	$1, $BB8_26
	nop
# %bb.5:
	bltz	$2, $BB8_19
	nop
# %bb.6:
	lui	$1, %hi(format_double.x)
	addiu	$1, $1, %lo(format_double.x)
	addu	$1, $1, $2
	lb	$4, 8($1)
	addiu	$6, $zero, 5
	bne	$4, $6, $BB8_9
	nop
# %bb.7:
	addiu	$1, $2, 1
	slt	$1, $1, $3
	beqz	$1, $BB8_10
	nop
# %bb.8:
	lui	$1, %hi(format_double.x)
	j	$BB8_13
	sw	$2, %lo(format_double.x)($1)
$BB8_9:
	j	$BB8_12
	slt	$3, $6, $4
$BB8_10:
	beqz	$2, $BB8_19
	nop
# %bb.11:
	lui	$1, %hi(format_double.x)
	addiu	$1, $1, %lo(format_double.x)
	addu	$1, $2, $1
	lbu	$1, 7($1)
	andi	$3, $1, 1
$BB8_12:
	lui	$1, %hi(format_double.x)
	beqz	$3, $BB8_17
	sw	$2, %lo(format_double.x)($1)
$BB8_13:
	lui	$1, %hi(format_double.x)
	addiu	$3, $1, %lo(format_double.x)
	addiu	$4, $zero, 9
$BB8_14:                                # =>This Inner Loop Header: Depth=1
	beqz	$2, $BB8_20
	nop
# %bb.15:                               #   in Loop: Header=BB8_14 Depth=1
	addu	$1, $3, $2
	lbu	$6, 7($1)
	beq	$6, $4, $BB8_14
	addiu	$2, $2, -1
# %bb.16:
	lui	$1, %hi(format_double.x)
	addiu	$3, $1, %lo(format_double.x)
	addu	$3, $3, $2
	addiu	$4, $6, 1
	sb	$4, 8($3)
	addiu	$2, $2, 1
	sw	$2, %lo(format_double.x)($1)
$BB8_17:
	bgtz	$2, $BB8_21
	nop
# %bb.18:
	j	$BB8_28
	addiu	$8, $zero, 0
$BB8_19:
	lui	$1, %hi(format_double.x)
	sw	$zero, %lo(format_double.x)($1)
	j	$BB8_28
	addiu	$8, $zero, 0
$BB8_20:
	lui	$1, %hi(format_double.x)
	addiu	$2, $zero, 1
	sw	$2, %lo(format_double.x)($1)
	addiu	$1, $1, %lo(format_double.x)
	sb	$2, 8($1)
	lw	$3, 4($1)
	addiu	$3, $3, 1
	sw	$3, 4($1)
$BB8_21:
	lui	$3, %hi(format_double.x)
	addiu	$4, $3, %lo(format_double.x)
$BB8_22:                                # =>This Inner Loop Header: Depth=1
	addu	$1, $4, $2
	lbu	$1, 7($1)
	bnez	$1, $BB8_25
	nop
# %bb.23:                               #   in Loop: Header=BB8_22 Depth=1
	addiu	$2, $2, -1
	addiu	$1, $2, 1
	sltiu	$1, $1, 2
	beqz	$1, $BB8_22
	sw	$2, %lo(format_double.x)($3)
# %bb.24:
	j	$BB8_28
	addiu	$8, $zero, 0
$BB8_25:
	move	$3, $2
$BB8_26:
	slti	$1, $3, 1
	bnez	$1, $BB8_28
	addiu	$8, $zero, 0
# %bb.27:
	lui	$1, %hi(format_double.x)
	addiu	$1, $1, %lo(format_double.x)
	lw	$1, 4($1)
	addiu	$8, $1, -1
$BB8_28:
	sra	$1, $8, 31
	addu	$2, $8, $1
	xor	$3, $2, $1
	addiu	$21, $zero, 0
	lui	$1, 26214
	ori	$2, $1, 26215
	addiu	$20, $sp, 32
$BB8_29:                                # =>This Inner Loop Header: Depth=1
	mult	$3, $2
	mfhi	$1
	srl	$4, $1, 31
	sra	$1, $1, 2
	addu	$1, $1, $4
	sll	$4, $1, 1
	sll	$6, $1, 3
	addu	$4, $6, $4
	addu	$7, $20, $21
	addiu	$21, $21, 1
	addiu	$6, $3, 9
	subu	$3, $3, $4
	sltiu	$4, $6, 19
	addiu	$3, $3, 48
	sb	$3, 0($7)
	beqz	$4, $BB8_29
	move	$3, $1
# %bb.30:
	addiu	$1, $zero, 1
	bne	$21, $1, $BB8_32
	sw	$8, 20($sp)
# %bb.31:
	addu	$1, $20, $21
	addiu	$2, $zero, 48
	sb	$2, 0($1)
	addiu	$21, $zero, 2
$BB8_32:
	sw	$5, 28($sp)                     # 4-byte Folded Spill
	addu	$1, $5, $23
	addu	$16, $1, $21
	jal	strlen
	move	$4, $19
	addu	$1, $16, $2
	addiu	$5, $1, 3
	move	$4, $22
	sw	$5, 16($sp)                     # 4-byte Folded Spill
	move	$6, $19
	jal	begin_field
	addiu	$7, $zero, 1
	lui	$1, %hi(format_double.x)
	lw	$2, %lo(format_double.x)($1)
	lui	$3, %hi(out_buf)
	addiu	$3, $3, %lo(out_buf)
	lui	$7, %hi(out_len)
	addiu	$5, $zero, 1024
	slt	$8, $zero, $2
	addiu	$1, $1, %lo(format_double.x)
	lbu	$6, 8($1)
	lw	$2, %lo(out_len)($7)
	addiu	$4, $2, 1
	bnez	$8, $BB8_34
	sw	$4, %lo(out_len)($7)
# %bb.33:
	j	$BB8_35
	addiu	$6, $zero, 48
$BB8_34:
	addiu	$6, $6, 48
$BB8_35:
	addu	$1, $3, $2
	beq	$4, $5, $BB8_37
	sb	$6, 0($1)
# %bb.36:
	andi	$1, $6, 255
	addiu	$3, $zero, 10
	bne	$1, $3, $BB8_44
	nop
$BB8_37:
	bltz	$2, $BB8_42
	nop
# %bb.38:
	lui	$1, %hi(out_buf)
	addiu	$16, $1, %lo(out_buf)
	lui	$17, %hi(out_len)
	addiu	$18, $zero, 0
$BB8_39:                                # =>This Inner Loop Header: Depth=1
	subu	$7, $4, $18
	addu	$6, $16, $18
	addiu	$4, $zero, 4004
	jal	__rt_syscall
	addiu	$5, $zero, 1
	blez	$2, $BB8_43
	nop
# %bb.40:                               #   in Loop: Header=BB8_39 Depth=1
	addu	$18, $2, $18
	lw	$4, %lo(out_len)($17)
	slt	$1, $18, $4
	bnez	$1, $BB8_39
	nop
# %bb.41:
	j	$BB8_44
	addiu	$4, $zero, 0
$BB8_42:
	j	$BB8_44
	addiu	$4, $zero, 0
$BB8_43:
	addiu	$4, $zero, 0
$BB8_44:
	lui	$1, %hi(written)
	lw	$2, %lo(written)($1)
	addiu	$2, $2, 1
	beqz	$23, $BB8_52
	sw	$2, %lo(written)($1)
# %bb.45:
	addiu	$3, $4, 1
	lui	$16, %hi(out_len)
	sw	$3, %lo(out_len)($16)
	lui	$1, %hi(out_buf)
	addiu	$17, $1, %lo(out_buf)
	addu	$1, $17, $4
	addiu	$4, $zero, 46
	sb	$4, 0($1)
	addiu	$4, $zero, 1024
	bne	$3, $4, $BB8_50
	nop
# %bb.46:
	addiu	$18, $zero, 0
$BB8_47:                                # =>This Inner Loop Header: Depth=1
	subu	$7, $4, $18
	addu	$6, $17, $18
	addiu	$4, $zero, 4004
	jal	__rt_syscall
	addiu	$5, $zero, 1
	blez	$2, $BB8_49
	nop
# %bb.48:                               #   in Loop: Header=BB8_47 Depth=1
	addu	$18, $2, $18
	lw	$4, %lo(out_len)($16)
	slt	$1, $18, $4
	bnez	$1, $BB8_47
	nop
$BB8_49:
	lui	$1, %hi(written)
	lw	$2, %lo(written)($1)
	addiu	$3, $zero, 0
$BB8_50:
	addiu	$2, $2, 1
	lui	$1, %hi(written)
	sw	$2, %lo(written)($1)
	lw	$6, 28($sp)                     # 4-byte Folded Reload
	bgtz	$6, $BB8_53
	sw	$22, 24($sp)
# %bb.51:
	j	$BB8_66
	nop
$BB8_52:
	move	$3, $4
	lw	$6, 28($sp)                     # 4-byte Folded Reload
	blez	$6, $BB8_66
	sw	$22, 24($sp)
$BB8_53:
	addiu	$4, $zero, 1
	lui	$19, %hi(format_double.x)
	lui	$23, %hi(out_buf)
	addiu	$fp, $23, %lo(out_buf)
	lui	$17, %hi(out_len)
	addiu	$7, $zero, 10
	lui	$22, %hi(written)
	j	$BB8_56
	addiu	$8, $zero, 1024
$BB8_54:                                #   in Loop: Header=BB8_56 Depth=1
	move	$3, $4
$BB8_55:                                #   in Loop: Header=BB8_56 Depth=1
	addiu	$2, $2, 1
	sw	$2, %lo(written)($22)
	beq	$18, $6, $BB8_66
	addiu	$4, $18, 1
$BB8_56:                                # =>This Loop Header: Depth=1
                                        #     Child Loop BB8_62 Depth 2
	move	$18, $4
	lw	$1, %lo(format_double.x)($19)
	slt	$1, $4, $1
	beqz	$1, $BB8_58
	addiu	$5, $zero, 0
# %bb.57:                               #   in Loop: Header=BB8_56 Depth=1
	addiu	$1, $19, %lo(format_double.x)
	addu	$1, $1, $18
	lbu	$5, 8($1)
$BB8_58:                                #   in Loop: Header=BB8_56 Depth=1
	addiu	$4, $3, 1
	sw	$4, %lo(out_len)($17)
	addu	$1, $fp, $3
	addiu	$5, $5, 48
	sb	$5, 0($1)
	andi	$1, $5, 255
	beq	$1, $7, $BB8_60
	nop
# %bb.59:                               #   in Loop: Header=BB8_56 Depth=1
	bne	$4, $8, $BB8_54
	nop
$BB8_60:                                #   in Loop: Header=BB8_56 Depth=1
	bltz	$3, $BB8_65
	nop
# %bb.61:                               #   in Loop: Header=BB8_56 Depth=1
	addiu	$16, $zero, 0
$BB8_62:                                #   Parent Loop BB8_56 Depth=1
                                        # =>  This Inner Loop Header: Depth=2
	subu	$7, $4, $16
	addiu	$1, $23, %lo(out_buf)
	addu	$6, $1, $16
	addiu	$4, $zero, 4004
	jal	__rt_syscall
	addiu	$5, $zero, 1
	blez	$2, $BB8_64
	nop
# %bb.63:                               #   in Loop: Header=BB8_62 Depth=2
	addu	$16, $2, $16
	lw	$4, %lo(out_len)($17)
	slt	$1, $16, $4
	bnez	$1, $BB8_62
	nop
$BB8_64:                                #   in Loop: Header=BB8_56 Depth=1
	lw	$2, %lo(written)($22)
	lw	$6, 28($sp)                     # 4-byte Folded Reload
	addiu	$7, $zero, 10
	addiu	$8, $zero, 1024
$BB8_65:                                #   in Loop: Header=BB8_56 Depth=1
	sw	$zero, %lo(out_len)($17)
	j	$BB8_55
	addiu	$3, $zero, 0
$BB8_66:
	lw	$1, 24($sp)                     # 4-byte Folded Reload
	lw	$1, 28($1)
	addiu	$4, $zero, -3
	and	$1, $1, $4
	addiu	$5, $zero, 69
	xor	$1, $1, $5
	sltiu	$1, $1, 1
	addiu	$4, $3, 1
	lui	$6, %hi(out_len)
	bnez	$1, $BB8_68
	sw	$4, %lo(out_len)($6)
# %bb.67:
	addiu	$5, $zero, 101
$BB8_68:
	lui	$1, %hi(out_buf)
	addiu	$16, $1, %lo(out_buf)
	addu	$1, $16, $3
	addiu	$3, $zero, 1024
	bne	$4, $3, $BB8_73
	sb	$5, 0($1)
# %bb.69:
	addiu	$17, $zero, 0
	lui	$18, %hi(out_len)
$BB8_70:                                # =>This Inner Loop Header: Depth=1
	subu	$7, $3, $17
	addu	$6, $16, $17
	addiu	$4, $zero, 4004
	jal	__rt_syscall
	addiu	$5, $zero, 1
	blez	$2, $BB8_72
	nop
# %bb.71:                               #   in Loop: Header=BB8_70 Depth=1
	addu	$17, $2, $17
	lw	$3, %lo(out_len)($18)
	slt	$1, $17, $3
	bnez	$1, $BB8_70
	nop
$BB8_72:
	lui	$1, %hi(written)
	lw	$2, %lo(written)($1)
	addiu	$4, $zero, 0
$BB8_73:
	lw	$1, 20($sp)                     # 4-byte Folded Reload
	slti	$1, $1, 0
	addiu	$3, $2, 1
	addiu	$2, $4, 1
	addiu	$5, $zero, 45
	lui	$6, %hi(written)
	lui	$7, %hi(out_len)
	sw	$2, %lo(out_len)($7)
	bnez	$1, $BB8_75
	sw	$3, %lo(written)($6)
# %bb.74:
	addiu	$5, $zero, 43
$BB8_75:
	lui	$18, %hi(out_buf)
	addiu	$19, $18, %lo(out_buf)
	addu	$1, $19, $4
	addiu	$22, $zero, 1024
	bne	$2, $22, $BB8_80
	sb	$5, 0($1)
# %bb.76:
	addiu	$16, $zero, 0
	lui	$17, %hi(out_len)
	addiu	$2, $zero, 1024
$BB8_77:                                # =>This Inner Loop Header: Depth=1
	subu	$7, $2, $16
	addu	$6, $19, $16
	addiu	$4, $zero, 4004
	jal	__rt_syscall
	addiu	$5, $zero, 1
	blez	$2, $BB8_79
	nop
# %bb.78:                               #   in Loop: Header=BB8_77 Depth=1
	addu	$16, $2, $16
	lw	$2, %lo(out_len)($17)
	slt	$1, $16, $2
	bnez	$1, $BB8_77
	nop
$BB8_79:
	lui	$1, %hi(written)
	lw	$3, %lo(written)($1)
	addiu	$2, $zero, 0
$BB8_80:
	addiu	$3, $3, 1
	lui	$16, %hi(written)
	sw	$3, %lo(written)($16)
	lui	$17, %hi(out_len)
	j	$BB8_83
	addiu	$23, $zero, 10
$BB8_81:                                #   in Loop: Header=BB8_83 Depth=1
	move	$2, $4
$BB8_82:                                #   in Loop: Header=BB8_83 Depth=1
	addiu	$3, $3, 1
	sw	$3, %lo(written)($16)
	slti	$1, $21, 2
	bnez	$1, $BB8_91
	move	$21, $fp
$BB8_83:                                # =>This Loop Header: Depth=1
                                        #     Child Loop BB8_87 Depth 2
	addiu	$4, $2, 1
	sw	$4, %lo(out_len)($17)
	addu	$1, $19, $2
	addiu	$fp, $21, -1
	addu	$5, $20, $fp
	lbu	$5, 0($5)
	beq	$5, $23, $BB8_85
	sb	$5, 0($1)
# %bb.84:                               #   in Loop: Header=BB8_83 Depth=1
	bne	$4, $22, $BB8_81
	nop
$BB8_85:                                #   in Loop: Header=BB8_83 Depth=1
	bltz	$2, $BB8_90
	nop
# %bb.86:                               #   in Loop: Header=BB8_83 Depth=1
	addiu	$22, $zero, 0
$BB8_87:                                #   Parent Loop BB8_83 Depth=1
                                        # =>  This Inner Loop Header: Depth=2
	subu	$7, $4, $22
	addiu	$1, $18, %lo(out_buf)
	addu	$6, $1, $22
	addiu	$4, $zero, 4004
	jal	__rt_syscall
	addiu	$5, $zero, 1
	blez	$2, $BB8_89
	nop
# %bb.88:                               #   in Loop: Header=BB8_87 Depth=2
	addu	$22, $2, $22
	lw	$4, %lo(out_len)($17)
	slt	$1, $22, $4
	bnez	$1, $BB8_87
	nop
$BB8_89:                                #   in Loop: Header=BB8_83 Depth=1
	lw	$3, %lo(written)($16)
	addiu	$22, $zero, 1024
$BB8_90:                                #   in Loop: Header=BB8_83 Depth=1
	sw	$zero, %lo(out_len)($17)
	j	$BB8_82
	addiu	$2, $zero, 0
$BB8_91:
	lw	$4, 24($sp)                     # 4-byte Folded Reload
	lw	$1, 0($4)
	beqz	$1, $BB8_101
	nop
# %bb.92:
	lw	$1, 20($4)
	lw	$4, 16($sp)                     # 4-byte Folded Reload
	subu	$16, $1, $4
	blez	$16, $BB8_101
	nop
# %bb.93:
	lui	$17, %hi(out_buf)
	addiu	$18, $17, %lo(out_buf)
	lui	$19, %hi(out_len)
	addiu	$20, $zero, 32
	addiu	$21, $zero, 1024
	j	$BB8_96
	lui	$22, %hi(written)
$BB8_94:                                #   in Loop: Header=BB8_96 Depth=1
	sw	$zero, %lo(out_len)($19)
	lw	$3, %lo(written)($22)
	addiu	$4, $zero, 0
$BB8_95:                                #   in Loop: Header=BB8_96 Depth=1
	addiu	$1, $16, -1
	addiu	$3, $3, 1
	sw	$3, %lo(written)($22)
	slti	$5, $16, 2
	move	$2, $4
	bnez	$5, $BB8_101
	move	$16, $1
$BB8_96:                                # =>This Loop Header: Depth=1
                                        #     Child Loop BB8_98 Depth 2
	addiu	$4, $2, 1
	sw	$4, %lo(out_len)($19)
	addu	$1, $18, $2
	bne	$4, $21, $BB8_95
	sb	$20, 0($1)
# %bb.97:                               #   in Loop: Header=BB8_96 Depth=1
	addiu	$2, $zero, 1024
	addiu	$23, $zero, 0
$BB8_98:                                #   Parent Loop BB8_96 Depth=1
                                        # =>  This Inner Loop Header: Depth=2
	subu	$7, $2, $23
	addiu	$1, $17, %lo(out_buf)
	addu	$6, $1, $23
	addiu	$4, $zero, 4004
	jal	__rt_syscall
	addiu	$5, $zero, 1
	blez	$2, $BB8_94
	nop
# %bb.99:                               #   in Loop: Header=BB8_98 Depth=2
	addu	$23, $2, $23
	lw	$2, %lo(out_len)($19)
	slt	$1, $23, $2
	bnez	$1, $BB8_98
	nop
# %bb.100:                              #   in Loop: Header=BB8_96 Depth=1
	j	$BB8_94
	nop
$BB8_101:
	lw	$16, 40($sp)                    # 4-byte Folded Reload
	lw	$17, 44($sp)                    # 4-byte Folded Reload
	lw	$18, 48($sp)                    # 4-byte Folded Reload
	lw	$19, 52($sp)                    # 4-byte Folded Reload
	lw	$20, 56($sp)                    # 4-byte Folded Reload
	lw	$21, 60($sp)                    # 4-byte Folded Reload
	lw	$22, 64($sp)                    # 4-byte Folded Reload
	lw	$23, 68($sp)                    # 4-byte Folded Reload
	lw	$fp, 72($sp)                    # 4-byte Folded Reload
	lw	$ra, 76($sp)                    # 4-byte Folded Reload
	jr	$ra
	addiu	$sp, $sp, 80
	.set	at
	.set	macro
	.set	reorder
	.end	format_exponent
$func_end8:
	.size	format_exponent, ($func_end8)-format_exponent
                                        # -- End function
	.type	out_len,@object                 # @out_len
	.local	out_len
	.comm	out_len,4,4
	.type	out_buf,@object                 # @out_buf
	.local	out_buf
	.comm	out_buf,1024,1
	.type	written,@object                 # @written
	.local	written
	.comm	written,4,4
	.type	$.str,@object                   # @.str
	.section	.rodata.str1.1,"aMS",@progbits,1
$.str:
	.asciz	"(nil)"
	.size	$.str, 6

	.type	$.str.1,@object                 # @.str.1
$.str.1:
	.asciz	"(null)"
	.size	$.str.1, 7

	.type	$.str.2,@object                 # @.str.2
$.str.2:
	.asciz	"0123456789ABCDEF"
	.size	$.str.2, 17

	.type	$.str.3,@object                 # @.str.3
$.str.3:
	.asciz	"0123456789abcdef"
	.size	$.str.3, 17

	.type	$.str.4,@object                 # @.str.4
$.str.4:
	.space	1
	.size	$.str.4, 1

	.type	$.str.5,@object                 # @.str.5
$.str.5:
	.asciz	"0x"
	.size	$.str.5, 3

	.type	$.str.6,@object                 # @.str.6
$.str.6:
	.asciz	"0X"
	.size	$.str.6, 3

	.type	$.str.7,@object                 # @.str.7
$.str.7:
	.asciz	"-"
	.size	$.str.7, 2

	.type	$.str.8,@object                 # @.str.8
$.str.8:
	.asciz	"+"
	.size	$.str.8, 2

	.type	$.str.9,@object                 # @.str.9
$.str.9:
	.asciz	" "
	.size	$.str.9, 2

	.type	format_double.x,@object         # @format_double.x
	.local	format_double.x
	.comm	format_double.x,808,4
	.type	$.str.10,@object                # @.str.10
$.str.10:
	.asciz	"NAN"
	.size	$.str.10, 4

	.type	$.str.11,@object                # @.str.11
$.str.11:
	.asciz	"nan"
	.size	$.str.11, 4

	.type	$.str.12,@object                # @.str.12
$.str.12:
	.asciz	"INF"
	.size	$.str.12, 4

	.type	$.str.13,@object                # @.str.13
$.str.13:
	.asciz	"inf"
	.size	$.str.13, 4

	.type	to_decimal.b,@object            # @to_decimal.b
	.local	to_decimal.b
	.comm	to_decimal.b,684,4
	.type	to_decimal.rev,@object          # @to_decimal.rev
	.local	to_decimal.rev
	.comm	to_decimal.rev,804,1
	.ident	"Debian clang version 14.0.6"
	.section	".note.GNU-stack","",@progbits
	.text
