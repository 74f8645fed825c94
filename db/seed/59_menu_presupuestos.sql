-- ---- Menu entry of the budget list, in "Operaciones" of the requests
-- module: budgets made, reopened, answered and printed. Rights of its own
-- (not open to every user). Id_Linea is one more than the highest, as the
-- menu editor numbers entries.
INSERT INTO prg_menu (Id_Registro, Id_Modulo, Id_Menu, Tipo_Menu, Texto_Mostrar, Comando, Libre_Acceso, Icono, Id_Linea)
SELECT '06M0204', '06', 'M0204', 'E', 'Listado de Presupuesto', ' Do Form frm_presupuesto_listado', 0,
       'Operaciones.ico', LPAD(IFNULL(MAX(CAST(Id_Linea AS UNSIGNED)), 0) + 1, 3, '0')
  FROM prg_menu;
