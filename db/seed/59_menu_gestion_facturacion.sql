-- Menu entry of billing-run management, in the billing module's
-- "Operaciones" pad after the generation of the receipts; a right of its own.
-- Id_Linea is one more than the highest, as the menu editor numbers entries.
INSERT INTO prg_menu (Id_Registro, Id_Modulo, Id_Menu, Tipo_Menu, Texto_Mostrar, Comando, Libre_Acceso, Icono, Id_Linea)
SELECT '03M0220', '03', 'M0220', 'E', 'Gestión de Facturación', ' Do Form frm_gestion_facturacion', 0,
       'facturacion.ico', LPAD(IFNULL(MAX(CAST(Id_Linea AS UNSIGNED)), 0) + 1, 3, '0')
  FROM prg_menu;
